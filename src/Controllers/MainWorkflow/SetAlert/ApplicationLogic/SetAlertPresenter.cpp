/*
 * Passes calls between the alert editor's view, interactor, wireframe and data source. A setup
 * event from the view starts the load, and the loaded alerts come back through the interactor's
 * output calls to fill the data source. A save travels the other way, from the data source to the
 * interactor, and its outcome returns as a saved, deleted, failed or confirm call. Calls to the
 * view are skipped when there is no view.
 */
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertPresenter.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/DataSource/SetAlertDataSource.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertInteractorInput.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertModuleDelegate.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertWireframe.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertViewInterface.h"

SetAlertPresenter::SetAlertPresenter(std::shared_ptr<SetAlertInteractorInput> interactor,
                                     std::shared_ptr<SetAlertWireframe> wireframe,
                                     std::shared_ptr<SetAlertDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void SetAlertPresenter::setUserInterface(SetAlertViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void SetAlertPresenter::showLoading(bool show) const
{
    if (SetAlertViewInterface* view = userInterface_.get()) {
        view->showLoading(show);
    }
}

void SetAlertPresenter::viewDidSetup()
{
    // Loading is shown before the request goes out, so that an answer arriving at once still finds
    // it on and turns it off.
    showLoading(true);
    interactor_->loadAlerts();
}

void SetAlertPresenter::backSelected()
{
    wireframe_->close(true);
}

void SetAlertPresenter::setAlertType(const K::AlertModuleType& alertType)
{
    // This must come before viewDidSetup, because loadAlerts does nothing while the interactor has
    // no type.
    interactor_->setAlertType(alertType);
}

void SetAlertPresenter::setModuleDelegate(std::weak_ptr<SetAlertModuleDelegate> delegate)
{
    moduleDelegate_ = std::move(delegate);
}

void SetAlertPresenter::alertsLoaded(const std::vector<SetAlertDomainModel>& alerts,
                                     const K::AlertModuleType& alertType)
{
    if (SetAlertViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showTitle(alertType);
        view->showLoading(false);
    }
    // The data source is filled outside the view check, so its rows exist even when no view is
    // attached.
    dataSource_->setup(alertType, alerts);
}

void SetAlertPresenter::alertsRequestStarted()
{
    showLoading(true);
}

void SetAlertPresenter::alertsSaved()
{
    showLoading(false);
    // An opener that set no delegate, or has gone since, is skipped; the editor closes either way.
    if (const auto delegate = moduleDelegate_.lock()) {
        delegate->didSaveAlerts();
    }
    backSelected();
}

void SetAlertPresenter::alertsDeleted()
{
    showLoading(false);
    if (const auto delegate = moduleDelegate_.lock()) {
        delegate->didDeleteAlerts();
    }
    backSelected();
}

void SetAlertPresenter::alertsRequestFailed(const ErrorBuilder& error)
{
    if (SetAlertViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void SetAlertPresenter::confirmEmptySelection(const K::AlertModuleType& alertType, std::function<void()> onConfirm)
{
    // Without a view the question is not asked and `onConfirm` is dropped here, so nothing is
    // deleted.
    if (SetAlertViewInterface* view = userInterface_.get()) {
        view->showEmptySelectionAlert(alertType, std::move(onConfirm));
    }
}

void SetAlertPresenter::endEditing()
{
    if (SetAlertViewInterface* view = userInterface_.get()) {
        view->endEditing();
    }
}

void SetAlertPresenter::saveAlerts(const std::vector<SetAlertChoice>& selection)
{
    // An empty selection is passed on too: the interactor answers it with confirmEmptySelection.
    interactor_->saveSelection(selection);
}
