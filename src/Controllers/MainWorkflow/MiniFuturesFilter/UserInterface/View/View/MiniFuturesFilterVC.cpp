#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterVC.h"

#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/MiniFuturesFilterModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterController.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterView.h"
#include "Library/BaseModule/FilterBarButtons.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <L10n.h>

MiniFuturesFilterVC::MiniFuturesFilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new MiniFuturesFilterView())
    , controller_(std::make_unique<MiniFuturesFilterController>(contentView_->tableView()))
{
}

MiniFuturesFilterVC::~MiniFuturesFilterVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

ProgressButton* MiniFuturesFilterVC::closeButton() const
{
    return closeButton_;
}

ProgressButton* MiniFuturesFilterVC::checkmarkButton() const
{
    return checkmarkButton_;
}

void MiniFuturesFilterVC::loadView()
{
    setView(contentView_);
}

void MiniFuturesFilterVC::viewDidLoad()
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

void MiniFuturesFilterVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}
