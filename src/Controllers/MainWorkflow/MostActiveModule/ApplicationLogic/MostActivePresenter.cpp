#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractorInput.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveWireframe.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveView.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

MostActivePresenter::MostActivePresenter(std::shared_ptr<MostActiveInteractorInput> interactor,
                                         std::shared_ptr<MostActiveWireframe> wireframe,
                                         std::shared_ptr<MostActiveDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

MostActivePresenter::~MostActivePresenter() = default;

void MostActivePresenter::setUserInterface(MostActiveVC* userInterface)
{
    userInterface_ = userInterface;
}

void MostActivePresenter::viewDidSetup()
{
    if (userInterface_) {
        userInterface_->showLoading(true);
    }
    interactor_->loadWarrants();
}

void MostActivePresenter::backSelected()
{
    wireframe_->close(true);
}

void MostActivePresenter::viewStateChanged(bool isDisappearing)
{
    interactor_->setShown(!isDisappearing);
    if (isDisappearing) {
        interactor_->stopUpdates();
        return;
    }
    // A list left dead by a failed first load is asked for again.
    if (!interactor_->hasWarrants() && !interactor_->isLoading()) {
        viewDidSetup();
    }
    interactor_->startUpdates();
}

void MostActivePresenter::didSelectWarrant(const QString& id)
{
    wireframe_->openWarrantDetails(id);
}

void MostActivePresenter::didLoadWarrants(const std::vector<WarrantDomainModel>& warrants)
{
    if (userInterface_) {
        userInterface_->showLoading(false);
        userInterface_->setDataLoadedOnce(true);
        setEmptyViewHidden(*userInterface_->contentView()->tableView(), !warrants.empty());
    }
    dataSource_->setWarrants(warrants);
}

void MostActivePresenter::didFail(const ErrorBuilder& error)
{
    if (userInterface_) {
        userInterface_->showLoading(false);
        userInterface_->showError(error);
    }
}

void MostActivePresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    dataSource_->update(updates);
}

bool MostActivePresenter::isViewOnTop() const
{
    return userInterface_ && userInterface_->isTopViewController();
}

void MostActivePresenter::reloadData()
{
    if (userInterface_) {
        userInterface_->contentView()->tableView()->reloadData();
    }
}

std::optional<QString> MostActivePresenter::emptyViewText() const
{
    return L10n::placeholderEmptyWarrantsTitle();
}
