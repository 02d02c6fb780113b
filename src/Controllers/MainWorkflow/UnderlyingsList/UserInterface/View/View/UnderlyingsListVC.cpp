/*
 * Hosts the tiles and the candlestick table in one content view and passes events between them and
 * the event handler. The content view and both list controllers exist from construction, so the
 * lists can be reloaded or switched before the view is loaded. Taps from either list end in the
 * same didSelectProduct, and appearing and disappearing are reported through viewStateChanged.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListVC.h"

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListModuleInterface.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListCollectionController.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListTableController.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListView.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"

#include <QPointer>

UnderlyingsListVC::UnderlyingsListVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new UnderlyingsListView())
{
    collectionController_ = std::make_unique<UnderlyingsListCollectionController>(contentView_->collectionView());
    // The screen is passed twice: as the delegate to call and as the QObject whose lifetime guards
    // that pointer.
    collectionController_->setDelegate(this, this);
    tableController_ = std::make_unique<UnderlyingsListTableController>(contentView_->tableView());
    tableController_->setDelegate(this, this);
    setConcept(false);
}

UnderlyingsListVC::~UnderlyingsListVC()
{
    // The lists go with the view; their managers go first.
    collectionController_.reset();
    tableController_.reset();
    // Until loadView has handed the content view to setView, this class is its only owner and must
    // delete it; after that, deleting it here would free it twice.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void UnderlyingsListVC::setConcept(bool isTable)
{
    contentView_->tableView()->setVisible(isTable);
    contentView_->collectionView()->setVisible(!isTable);
}

bool UnderlyingsListVC::isParentOnTop() const
{
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which takes no argument.
    return ::isParentOnTop(this);
}

void UnderlyingsListVC::reloadCollectionView()
{
    contentView_->collectionView()->reloadData();
}

void UnderlyingsListVC::reloadTableView()
{
    contentView_->tableView()->reloadData();
}

void UnderlyingsListVC::loadView()
{
    setView(contentView_);
}

void UnderlyingsListVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    if (eventHandler) {
        // The flag is false on appearing and true on disappearing.
        eventHandler->viewStateChanged(false);
    }
    if (ui::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, true);
    }
}

void UnderlyingsListVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(true);
    }
}

void UnderlyingsListVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    // The bottom inset is read on each layout pass, and the conversion to int drops any fraction.
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void UnderlyingsListVC::didSelectProduct(const QString& id)
{
    if (eventHandler) {
        eventHandler->didSelectProduct(id);
    }
}
