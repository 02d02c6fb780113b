#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListCollectionControllerDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListTableControllerDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class UnderlyingsListCollectionController;
class UnderlyingsListModuleInterface;
class UnderlyingsListTableController;
class UnderlyingsListView;

// The share list's screen: the tiles or the candlestick table of one index. It tells its presenter
// when it has appeared and when it will disappear; the presenter loads and stops on it.
class UnderlyingsListVC : public ModuleVC<UnderlyingsListViewInterface>,
                          public UnderlyingsListCollectionControllerDelegate,
                          public UnderlyingsListTableControllerDelegate
{
    Q_OBJECT

public:
    explicit UnderlyingsListVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~UnderlyingsListVC() override;

    std::shared_ptr<UnderlyingsListModuleInterface> eventHandler;

    UnderlyingsListView* contentView() const { return contentView_; }
    UnderlyingsListCollectionController* collectionController() const { return collectionController_.get(); }
    UnderlyingsListTableController* tableController() const { return tableController_.get(); }

    // true shows the candlestick table and hides the tiles, false the reverse; both keep their
    // content.
    void setConcept(bool isTable);

    // UnderlyingsListViewInterface
    bool isParentOnTop() const override;
    void reloadCollectionView() override;
    void reloadTableView() override;

    // UnderlyingsListCollectionControllerDelegate, UnderlyingsListTableControllerDelegate
    void didSelectProduct(const QString& id) override;

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    UnderlyingsListView* contentView_;
    std::unique_ptr<UnderlyingsListCollectionController> collectionController_;
    std::unique_ptr<UnderlyingsListTableController> tableController_;
};
