/*
 * Links the document list's view, data and navigation. Once the view is set up the presenter asks
 * the interactor to load, and the interactor answers through didLoad(), which fills the data
 * source. A selected row is looked up in the interactor's list and handed to the wireframe, which
 * also closes the page.
 */
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DisclaimersPresenter.h"

#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DataSource/DisclaimersDataSource.h"
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/Interactor/DisclaimersInteractorInput.h"
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersWireframe.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersViewInterface.h"

DisclaimersPresenter::DisclaimersPresenter(std::shared_ptr<DisclaimersInteractorInput> interactor,
                                           std::unique_ptr<DisclaimersWireframe> wireframe,
                                           std::unique_ptr<DisclaimersDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

DisclaimersPresenter::~DisclaimersPresenter() = default;

void DisclaimersPresenter::setUserInterface(DisclaimersViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void DisclaimersPresenter::viewDidSetup()
{
    interactor_->loadDisclaimers();
}

void DisclaimersPresenter::didLoad(const std::vector<Disclaimer>& disclaimers)
{
    // The view is held weakly and may be gone, hence the test; the rows are stored either way.
    if (DisclaimersViewInterface* view = userInterface_.get())
        view->setDataLoadedOnce(true);
    dataSource_->setItems(disclaimers);
}

void DisclaimersPresenter::didSelectRow(const ui::IndexPath& indexPath)
{
    const std::vector<Disclaimer>& disclaimers = interactor_->disclaimers();
    // Row numbers match positions in the list. With two documents 0 and 1 pass, while -1 and 2 are
    // ignored.
    if (indexPath.row < 0 || indexPath.row >= int(disclaimers.size()))
        return;
    wireframe_->openDisclaimer(disclaimers.at(std::size_t(indexPath.row)));
}

void DisclaimersPresenter::backSelected()
{
    wireframe_->close(true);
}
