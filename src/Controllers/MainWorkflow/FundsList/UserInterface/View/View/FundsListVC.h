#pragma once

#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class FundsListCollectionController;
class FundsListModuleInterface;
class FundsListTableController;
class FundsListView;

// The fund list's screen: the tiles or the candlestick table of one kind of fund. It tells its
// presenter when it has appeared and when it will disappear; the presenter loads and stops on it.
class FundsListVC : public ModuleVC<FundsListViewInterface>
{
    Q_OBJECT

public:
    explicit FundsListVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~FundsListVC() override;

    std::shared_ptr<FundsListModuleInterface> eventHandler;

    FundsListView* contentView() const { return contentView_; }
    FundsListCollectionController* collectionController() const { return collectionController_.get(); }
    FundsListTableController* tableController() const { return tableController_.get(); }

    // true shows the candlestick table and hides the tiles, false the reverse; both keep their
    // content.
    void setConcept(bool isTable);

    // FundsListViewInterface
    bool isParentOnTop() const override;
    void reloadCollectionView() override;
    void reloadTableView() override;

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void didSelectFund(const QString& id);

    FundsListView* contentView_;
    std::unique_ptr<FundsListCollectionController> collectionController_;
    std::unique_ptr<FundsListTableController> tableController_;
};
