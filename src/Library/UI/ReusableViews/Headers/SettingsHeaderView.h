#pragma once

#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class SettingsHeaderContainerView;

// The reusable settings section header: one container pinned to the content view's edges.
class SettingsHeaderView : public ui::TableViewHeaderFooterView
{
    Q_OBJECT

public:
    explicit SettingsHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<SettingsHeaderViewModel>& model);

    SettingsHeaderContainerView* containerView();

private:
    SettingsHeaderContainerView* containerView_ = nullptr;
};
