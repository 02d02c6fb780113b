#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListVC.h"

#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListModuleInterface.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListCollectionController.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListTableController.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListView.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"

#include <QPointer>

FundsListVC::FundsListVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new FundsListView())
{
    const auto select = [weakSelf = QPointer<FundsListVC>(this)](const QString& id) {
        if (weakSelf) {
            weakSelf->didSelectFund(id);
        }
    };
    collectionController_ = std::make_unique<FundsListCollectionController>(contentView_->collectionView(), select);
    tableController_ = std::make_unique<FundsListTableController>(contentView_->tableView(), select);
    setConcept(false);
}

FundsListVC::~FundsListVC()
{
    // The lists go with the view; their managers go first.
    collectionController_.reset();
    tableController_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void FundsListVC::setConcept(bool isTable)
{
    contentView_->tableView()->setVisible(isTable);
    contentView_->collectionView()->setVisible(!isTable);
}

bool FundsListVC::isParentOnTop() const
{
    return ::isParentOnTop(this);
}

void FundsListVC::reloadCollectionView()
{
    contentView_->collectionView()->reloadData();
}

void FundsListVC::reloadTableView()
{
    contentView_->tableView()->reloadData();
}

void FundsListVC::loadView()
{
    setView(contentView_);
}

void FundsListVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(false);
    }
    if (ui::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, true);
    }
}

void FundsListVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(true);
    }
}

void FundsListVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void FundsListVC::didSelectFund(const QString& id)
{
    if (eventHandler) {
        eventHandler->didSelectFund(id);
    }
}
