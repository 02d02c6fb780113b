#pragma once

#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/AlertsModuleInterface.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/DataSource/AlertsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/Interactor/AlertsInteractorOutput.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertModuleDelegate.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class AlertsDataSource;
class AlertsInteractorInput;
class AlertsViewInterface;
class AlertsWireframe;

// The alerts list's presenter. A trash tap asks first, then sends the deletion and removes the
// product's first row at once, without waiting for the reply; "Delete all" asks, then deletes
// with the loading indicator and reloads. A tapped row loads its product under the loading
// indicator and opens the alert editor, this presenter as its delegate: a save or a deletion there
// reloads the list.
class AlertsPresenter : public AlertsModuleInterface,
                        public AlertsInteractorOutput,
                        public AlertsDataSourceDelegate,
                        public SetAlertModuleDelegate,
                        public std::enable_shared_from_this<AlertsPresenter>
{
public:
    AlertsPresenter(std::shared_ptr<AlertsInteractorInput> interactor, std::shared_ptr<AlertsWireframe> wireframe,
                    std::shared_ptr<AlertsDataSource> dataSource);
    ~AlertsPresenter() override;

    void setUserInterface(AlertsViewInterface* userInterface);
    const std::shared_ptr<AlertsInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<AlertsDataSource>& dataSource() const { return dataSource_; }

    // AlertsModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void didSelectProduct(qint64 productId, ProductAlertDomainModel::ProductType productType) override;

    // AlertsInteractorOutput
    void didLoadAlertedProducts(const std::vector<ProductAlertDomainModel>& products) override;
    void openSetAlert() override;
    void requestFailed(const ErrorBuilder& error) override;
    void requestEndedWithoutResult() override;

    // AlertsDataSourceDelegate
    void confirmAlertDeletion(const ProductAlertDomainModel& product) override;
    void confirmUnsetAllAlerts() override;

    // SetAlertModuleDelegate
    void didSaveAlerts() override;
    void didDeleteAlerts() override;

    // The confirmed steps.
    void deleteAlerts(const ProductAlertDomainModel& product);
    void unsetAllAlerts();
    // Loads the list again, the loading indicator hidden.
    void reloadAlerts();

private:
    void showLoading(bool show) const;

    std::shared_ptr<AlertsInteractorInput> interactor_;
    std::shared_ptr<AlertsWireframe> wireframe_;
    WeakUserInterface<AlertsViewInterface> userInterface_;
    std::shared_ptr<AlertsDataSource> dataSource_;
};
