#pragma once

#include "Controllers/ModuleBase/TableModuleVC.h"
#include "Library/BaseModule/FilterBarButtons.h"

#include <QString>

#include <memory>

// The view controller of both filter screens, titled "Filter", the root of a navigation controller
// presented full screen: its form view and the table controller over the view's table, a close
// button that sends `backSelected` and a check-mark button that sends `showResults` to the event
// handler (the presenter, which the controller holds). The view loads the rows with
// `viewDidSetup`. A subclass declares Q_OBJECT itself.
template<typename ViewInterface, typename ModuleInterface, typename View, typename Controller>
class FilterFormVC : public TableModuleVC<ViewInterface, ModuleInterface, View, Controller>
{
public:
    using TableModuleVC<ViewInterface, ModuleInterface, View, Controller>::TableModuleVC;

    ProgressButton* closeButton() const { return buttons_.close; }
    ProgressButton* checkmarkButton() const { return buttons_.checkmark; }

protected:
    void viewDidLoad() override
    {
        TableModuleVC<ViewInterface, ModuleInterface, View, Controller>::viewDidLoad();
        buttons_ = appendFilterBarButtons(this);
    }

    void viewWillLayoutSubviews() override
    {
        BaseVC::viewWillLayoutSubviews();
        this->contentView()->makeConstraintsIfNeeded(this->safeAreaInsets().bottom());
    }

private:
    FilterBarButtons buttons_;
};
