/*
 * Turns taps and replies into calls on the interactor, the data source, the wireframe and the
 * view. Requests go out through the interactor and end in one of its output callbacks, each of
 * which hides the loading indicator shown before. The view is looked up again at each use and
 * skipped when it is gone, while the rows live in the data source and do not depend on it.
 */
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/AlertsPresenter.h"

#include "Controllers/MainWorkflow/Alerts/AlertsWireframe.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/DataSource/AlertsDataSource.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/Interactor/AlertsInteractorInput.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsViewInterface.h"

#include <L10n.h>

AlertsPresenter::AlertsPresenter(std::shared_ptr<AlertsInteractorInput> interactor,
                                 std::shared_ptr<AlertsWireframe> wireframe,
                                 std::shared_ptr<AlertsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

AlertsPresenter::~AlertsPresenter() = default;

void AlertsPresenter::setUserInterface(AlertsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void AlertsPresenter::showLoading(bool show) const
{
    if (AlertsViewInterface* view = userInterface_.get()) {
        view->showLoading(show);
    }
}

void AlertsPresenter::viewDidSetup()
{
    showLoading(true);
    interactor_->loadAlertedProducts();
}

void AlertsPresenter::backSelected()
{
    wireframe_->close(true);
}

void AlertsPresenter::didSelectProduct(qint64 productId, ProductAlertDomainModel::ProductType productType)
{
    showLoading(true);
    interactor_->loadProduct(productId, productType);
}

void AlertsPresenter::didLoadAlertedProducts(const std::vector<ProductAlertDomainModel>& products)
{
    if (AlertsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->setDataLoadedOnce(true);
        // The flag is "hidden", so it is true when there are rows: three products hide the empty
        // view, none shows it.
        view->setEmptyViewHidden(!products.empty());
    }
    dataSource_->setup(products);
}

void AlertsPresenter::openSetAlert()
{
    showLoading(false);
    // The interactor stores the type before it calls this method, so the value read here is the
    // product just loaded. The wireframe gets this presenter weakly, so an open editor does not
    // keep it alive.
    if (const auto& alertType = interactor_->selectedAlertType()) {
        wireframe_->presentSetAlert(*alertType, weak_from_this());
    }
}

void AlertsPresenter::requestFailed(const ErrorBuilder& error)
{
    if (AlertsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void AlertsPresenter::requestEndedWithoutResult()
{
    showLoading(false);
}

void AlertsPresenter::confirmAlertDeletion(const ProductAlertDomainModel& product)
{
    AlertsViewInterface* view = userInterface_.get();
    if (!view) {
        return;
    }
    // The answer comes later, so the closure keeps its own copy of the product, which stays valid
    // even if a reload replaces the row meanwhile. The weak pointer makes a late answer do nothing
    // once the presenter is gone.
    view->showDeletionAlert(L10n::settingsAlertsDelete(), [weakSelf = weak_from_this(), product] {
        if (const auto self = weakSelf.lock()) {
            self->deleteAlerts(product);
        }
    });
}

void AlertsPresenter::confirmUnsetAllAlerts()
{
    AlertsViewInterface* view = userInterface_.get();
    if (!view) {
        return;
    }
    view->showDeletionAlert(L10n::alertsDeleteAllAlertTitle(), [weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock()) {
            self->unsetAllAlerts();
        }
    });
}

void AlertsPresenter::deleteAlerts(const ProductAlertDomainModel& product)
{
    // The row goes without waiting for the reply; if the deletion fails, the interactor loads the
    // list again and setup() refills the rows.
    interactor_->deleteAlerts(product.productId);
    dataSource_->removeAlert(product.productId);
    if (AlertsViewInterface* view = userInterface_.get()) {
        // Asked after the removal: when the last row has just gone, isEmpty() is true, hidden
        // becomes false and the empty view appears.
        view->setEmptyViewHidden(!dataSource_->isEmpty());
    }
}

void AlertsPresenter::unsetAllAlerts()
{
    // The rows stay until the reply. On success the interactor loads the list again, so the
    // indicator is hidden only when that second request ends.
    showLoading(true);
    interactor_->deleteAllAlerts();
}

void AlertsPresenter::reloadAlerts()
{
    showLoading(false);
    interactor_->loadAlertedProducts();
}

void AlertsPresenter::didSaveAlerts()
{
    reloadAlerts();
}

void AlertsPresenter::didDeleteAlerts()
{
    reloadAlerts();
}
