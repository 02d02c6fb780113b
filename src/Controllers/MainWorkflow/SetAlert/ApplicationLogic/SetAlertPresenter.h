/*
 * Declares the object at the centre of the alert editor, which implements three interfaces: one
 * for the view and the opener, one for the interactor's answers and one for the data source's
 * requests. It shares ownership of the interactor, the wireframe and the data source, but refers
 * to the view and the opener's delegate only weakly. The view must be set after construction,
 * since the wireframe passed to the constructor is itself built on the view controller.
 */
#pragma once

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/DataSource/SetAlertDataSourceDelegate.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertInteractorOutput.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class SetAlertDataSource;
class SetAlertInteractorInput;
class SetAlertViewInterface;
class SetAlertWireframe;

// The alert editor's presenter. After a save or a delete the opener's delegate (when there is one)
// is told before the editor closes; a failure leaves the editor open as it was, with the error shown.
class SetAlertPresenter : public SetAlertModuleInterface,
                          public SetAlertInteractorOutput,
                          public SetAlertDataSourceDelegate
{
public:
    SetAlertPresenter(std::shared_ptr<SetAlertInteractorInput> interactor, std::shared_ptr<SetAlertWireframe> wireframe,
                      std::shared_ptr<SetAlertDataSource> dataSource);

    // Takes no ownership: the view controller holds this presenter through its `eventHandler`, so
    // an owning pointer back would keep both alive for good.
    void setUserInterface(SetAlertViewInterface* userInterface);
    const std::shared_ptr<SetAlertInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<SetAlertDataSource>& dataSource() const { return dataSource_; }

    // SetAlertModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void setAlertType(const K::AlertModuleType& alertType) override;
    void setModuleDelegate(std::weak_ptr<SetAlertModuleDelegate> delegate) override;

    // SetAlertInteractorOutput
    void alertsLoaded(const std::vector<SetAlertDomainModel>& alerts, const K::AlertModuleType& alertType) override;
    void alertsRequestStarted() override;
    void alertsSaved() override;
    void alertsDeleted() override;
    void alertsRequestFailed(const ErrorBuilder& error) override;
    void confirmEmptySelection(const K::AlertModuleType& alertType, std::function<void()> onConfirm) override;

    // SetAlertDataSourceDelegate
    void endEditing() override;
    void saveAlerts(const std::vector<SetAlertChoice>& selection) override;

private:
    void showLoading(bool show) const;

    std::shared_ptr<SetAlertInteractorInput> interactor_;
    std::shared_ptr<SetAlertWireframe> wireframe_;
    // Tested at each use, as answers to a request may come when the view is no longer there.
    WeakUserInterface<SetAlertViewInterface> userInterface_;
    std::weak_ptr<SetAlertModuleDelegate> moduleDelegate_;
    // Keeps the data source alive for the checkmark's save action, which holds it only weakly.
    std::shared_ptr<SetAlertDataSource> dataSource_;
};
