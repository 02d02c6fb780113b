/*
 * Draws one period tab from its item: title, font size and whether it is outlined. Both subviews
 * are built on first use and then kept, and update() sets everything that differs between tabs, so
 * a reused cell carries nothing over from its previous period.
 */
#include "Library/UI/ReusableViews/Chart/ChartTabCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

namespace {
const char* const kTabColor = "#141e55";
} // namespace

ChartTabCell::ChartTabCell(QWidget* parent)
    : ui::CollectionViewCell(parent)
{
}

ui::Label* ChartTabCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(contentView());
        titleLabel_->setTextColor(colorFromHex(QString::fromLatin1(kTabColor)));
        titleLabel_->setAlignment(Qt::AlignCenter);
        ui::Layout::pinEdges(titleLabel_, contentView());
        // Qt keeps a child hidden when it is added to a parent that is already visible, so it has
        // to be shown explicitly.
        titleLabel_->show();
    }
    return titleLabel_;
}

QWidget* ChartTabCell::borderView()
{
    if (!borderView_) {
        // Called for its side effect: Qt stacks a new child above its older siblings, so the title
        // has to exist before the border is created.
        titleLabel();
        borderView_ = new QWidget(contentView());
        // The border covers most of the tab; without this it would take the clicks meant for what
        // lies beneath it.
        borderView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::ViewLook* look = ui::ViewLook::of(borderView_);
        look->setBackgroundColor(Qt::transparent);
        look->setBorderColor(colorFromHex(QString::fromLatin1(kTabColor)));
        look->setCornerRadius(5);
        ui::Layout::pinEdges(borderView_, contentView(), QMarginsF(4, 8, 4, 8));
        borderView_->show();
    }
    return borderView_;
}

void ChartTabCell::update(const std::shared_ptr<ChartTabCellViewModel>& viewModel)
{
    if (!viewModel) {
        return;
    }
    const ChartTabCellItem& item = viewModel->item;
    titleLabel()->setText(K::Chart::tabTitle(item.period));
    titleLabel()->setFont(brandFont(item.fontSize, BrandFontWeight::regular));
    // The border view stays in place on an unselected tab, and width 0 takes its outline away.
    ui::ViewLook::of(borderView())->setBorderWidth(item.selected ? 1 : 0);
}
