/*
 * Events from the view go to the interactor or the wireframe, and what the interactor delivers
 * goes to the data source, which asks back for a table reload. No rows, currency or content type
 * are kept here: the last two are read from the interactor when needed. The view is fetched and
 * tested at each use; without one the visible part is skipped, but the data source is still
 * brought up to date.
 */
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/PairsPresenter.h"

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSource.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/Interactor/PairsInteractorInput.h"
#include "Controllers/MainWorkflow/PairsModule/PairsWireframe.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsView.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsViewInterface.h"
#include "Platform/Widgets/TableView.h"

PairsPresenter::PairsPresenter(std::shared_ptr<PairsInteractorInput> interactor,
                               std::shared_ptr<PairsWireframe> wireframe, std::shared_ptr<PairsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void PairsPresenter::setUserInterface(PairsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

PairsPresenter::~PairsPresenter() = default;

void PairsPresenter::viewDidSetup()
{
    // The interactor holds a currency from the start (chf), so the first load needs no tab to be
    // chosen.
    interactor_->loadPairs(interactor_->currency());
}

void PairsPresenter::viewStateChanged(bool isDisappearing)
{
    if (isDisappearing) {
        interactor_->stopUpdates();
    } else {
        // On the first appearance the list may still be loading: PairsInteractor then ignores this
        // call and starts the feed itself when the rows arrive.
        interactor_->startUpdates();
    }
}

void PairsPresenter::didSelectPair(const K::Pairs::PairType& pair)
{
    wireframe_->openPairDetails(K::Pairs::fields(pair).id, interactor_->type());
}

void PairsPresenter::didLoadPairs(const std::vector<K::Pairs::PairType>& pairs)
{
    if (PairsViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
    // Comes after the view's flags, since the data source can ask for a table reload while it
    // updates.
    dataSource_->update(pairs, interactor_->currency());
}

void PairsPresenter::didFailLoading(const ErrorBuilder& error)
{
    if (PairsViewInterface* view = userInterface_.get()) {
        // setDataLoadedOnce() is not called: a failed load does not count as one, and the data
        // source keeps its rows.
        view->showLoading(false);
        view->showError(error);
    }
}

void PairsPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    dataSource_->apply(updates);
}

bool PairsPresenter::isParentOnTop() const
{
    const PairsViewInterface* view = userInterface_.get();
    return view && view->isParentOnTop();
}

void PairsPresenter::currencyChanged(K::Pairs::Currency currency)
{
    interactor_->loadPairs(currency);
}

void PairsPresenter::reloadTableView()
{
    if (PairsViewInterface* view = userInterface_.get()) {
        view->reloadTableView();
    }
}
