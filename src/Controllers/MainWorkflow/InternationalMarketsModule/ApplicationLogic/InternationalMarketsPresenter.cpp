#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/InternationalMarketsPresenter.h"

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/Interactor/InternationalMarketsInteractorInput.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsWireframe.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsViewInterface.h"

InternationalMarketsPresenter::InternationalMarketsPresenter(
    std::shared_ptr<InternationalMarketsInteractorInput> interactor,
    std::shared_ptr<InternationalMarketsWireframe> wireframe,
    std::shared_ptr<InternationalMarketsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void InternationalMarketsPresenter::setUserInterface(InternationalMarketsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

InternationalMarketsPresenter::~InternationalMarketsPresenter() = default;

void InternationalMarketsPresenter::viewDidSetup()
{
    if (InternationalMarketsViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
    interactor_->loadIndices();
}

void InternationalMarketsPresenter::viewStateChanged(bool isDisappearing)
{
    interactor_->setShown(!isDisappearing);
    if (isDisappearing) {
        interactor_->stopUpdates();
    } else {
        // Every appearance loads the whole list; its answer starts the feed once.
        interactor_->loadIndices();
    }
}

void InternationalMarketsPresenter::didSelectIndex(const IndexDomainModel& index)
{
    if (index.hasDetails) {
        wireframe_->openIndexDetails(index.id);
    }
}

void InternationalMarketsPresenter::didLoadIndices(const std::vector<IndexDomainModel>& indices)
{
    if (InternationalMarketsViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
    dataSource_->setIndices(indices);
}

void InternationalMarketsPresenter::didFailLoading(const ErrorBuilder& error)
{
    if (InternationalMarketsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void InternationalMarketsPresenter::didUpdateLastDate(const QDateTime& date)
{
    dataSource_->updateHeader(date);
}

void InternationalMarketsPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    dataSource_->applyUpdates(updates);
}

bool InternationalMarketsPresenter::isParentOnTop() const
{
    const InternationalMarketsViewInterface* view = userInterface_.get();
    return view && view->isParentOnTop();
}

void InternationalMarketsPresenter::reloadData()
{
    if (InternationalMarketsViewInterface* view = userInterface_.get()) {
        view->reloadData();
    }
}

void InternationalMarketsPresenter::refreshHeader()
{
    if (InternationalMarketsViewInterface* view = userInterface_.get()) {
        view->refreshHeader();
    }
}
