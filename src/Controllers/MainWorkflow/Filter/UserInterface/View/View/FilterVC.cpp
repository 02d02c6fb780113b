#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterVC.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterModuleInterface.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterView.h"
#include "Library/BaseModule/FilterBarButtons.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <L10n.h>

FilterVC::FilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new FilterView())
    , controller_(std::make_unique<FilterController>(contentView_->tableView()))
{
}

FilterVC::~FilterVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

ProgressButton* FilterVC::closeButton() const
{
    return closeButton_;
}

ProgressButton* FilterVC::checkmarkButton() const
{
    return checkmarkButton_;
}

void FilterVC::loadView()
{
    setView(contentView_);
}

void FilterVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::filterFilterLabelTitle());

    const FilterBarButtons buttons = appendFilterBarButtons(this);
    closeButton_ = buttons.close;
    checkmarkButton_ = buttons.checkmark;
}

void FilterVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}
