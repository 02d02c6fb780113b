#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/Header/InternationalMarketsHeaderView.h"

#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

InternationalMarketsHeaderView::InternationalMarketsHeaderView(QWidget* parent)
    : TableViewHeaderFooterView(parent)
{
    ui::ViewLook::of(contentView())->setBackgroundColor(Qt::white);
}

ui::Label* InternationalMarketsHeaderView::dateLabel()
{
    if (!dateLabel_) {
        dateLabel_ = makeKitLabel(contentView(), 12, BrandFontWeight::light, QStringLiteral("#9b9b9b"),
                                  Qt::AlignCenter);
        Layout::equal(dateLabel_, A::centerX, contentView(), A::centerX);
        Layout::equal(dateLabel_, A::centerY, contentView(), A::centerY);
    }
    return dateLabel_;
}

void InternationalMarketsHeaderView::update(const std::shared_ptr<InternationalMarketsHeaderViewModel>& viewModel)
{
    dateLabel()->setText(viewModel ? viewModel->text() : QString());
}
