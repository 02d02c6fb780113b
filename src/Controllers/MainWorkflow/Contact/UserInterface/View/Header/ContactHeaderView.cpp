/*
 * Shows one wrapped text in a header whose height is worked out before the header exists.
 * heightFor() measures with a temporary label, while update() and resizeEvent() place the real one
 * with the same insets. Both labels get their look from one styling function, which keeps the
 * measured height true to what is drawn.
 */
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderView.h"

#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Platform/Widgets/Label.h"

#include <QtMath>

namespace {

// A change of font or line count made anywhere else would make heightFor() disagree with the
// visible label.
void styleNameLabel(ui::Label& label)
{
    label.setTextColor(Qt::black);
    label.setFont(brandFont(20, BrandFontWeight::bold));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setNumberOfLines(0);
}

} // namespace

ContactHeaderView::ContactHeaderView(QWidget* parent)
    : ui::TableViewHeaderFooterView(parent)
{
    setBackgroundColor(Qt::white);
}

ui::Label* ContactHeaderView::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = new ui::Label(contentView());
        styleNameLabel(*nameLabel_);
    }
    return nameLabel_;
}

void ContactHeaderView::update(const std::shared_ptr<ContactHeaderViewModel>& model)
{
    nameLabel()->setText(model->item);
    nameLabel()->setGeometry(kSideInset, kTopInset, std::max(0, width() - 2 * kSideInset),
                             std::max(0, height() - kTopInset - kBottomInset));
}

qreal ContactHeaderView::heightFor(const QString& text, qreal width)
{
    ui::Label measure;
    styleNameLabel(measure);
    measure.setText(text);
    // A fractional width is rounded down, so the text is not measured wider than its room. At
    // width 375 the text gets 345, and a text 24 high gives 20 + 24 + 11 = 55.
    return kTopInset + measure.heightForWidth(qFloor(std::max<qreal>(0, width - 2 * kSideInset))) + kBottomInset;
}

void ContactHeaderView::resizeEvent(QResizeEvent* event)
{
    ui::TableViewHeaderFooterView::resizeEvent(event);
    nameLabel()->setGeometry(kSideInset, kTopInset, std::max(0, width() - 2 * kSideInset),
                             std::max(0, height() - kTopInset - kBottomInset));
}
