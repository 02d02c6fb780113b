/*
 * Wraps the drawn settings header for use in a table. update() hands the model to a container that
 * is made on first use, pinned to the content view's edges and kept, so reuse only reconfigures
 * it.
 */
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"

#include "Library/UI/ReusableViews/Headers/SettingsHeaderContainerView.h"
#include "Platform/Widgets/Layout.h"

SettingsHeaderView::SettingsHeaderView(QWidget* parent)
    : ui::TableViewHeaderFooterView(parent)
{
}

SettingsHeaderContainerView* SettingsHeaderView::containerView()
{
    if (!containerView_) {
        containerView_ = new SettingsHeaderContainerView(contentView());
        containerView_->show();
        ui::Layout::pinEdges(containerView_, contentView());
    }
    return containerView_;
}

void SettingsHeaderView::update(const std::shared_ptr<SettingsHeaderViewModel>& model)
{
    containerView()->configure(model);
}
