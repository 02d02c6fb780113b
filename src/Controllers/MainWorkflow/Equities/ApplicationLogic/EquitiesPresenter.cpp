/*
 * Carries the stored presentation and order to the tab's buttons and lists. A button tap goes to
 * the interactor, which stores the new choice and answers through conceptChanged() or
 * sortingChanged(); the button and the lists change in that answer, not in the tap. The view is
 * held weakly, so its part is skipped when it is gone.
 */
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/EquitiesPresenter.h"

#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractorInput.h"
#include "Controllers/MainWorkflow/Equities/EquitiesWireframe.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesViewInterface.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListModuleInterface.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListModuleInterface.h"
#include "Platform/Widgets/ViewController.h"

EquitiesPresenter::EquitiesPresenter(std::shared_ptr<EquitiesInteractorInput> interactor,
                                     std::shared_ptr<EquitiesWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

EquitiesPresenter::~EquitiesPresenter() = default;

void EquitiesPresenter::viewDidSetup()
{
    const bool isTable = interactor_->isTable();
    if (EquitiesViewInterface* view = userInterface_.get()) {
        // The first call of each setter appends its button to the navigation bar, so the order of
        // these two calls decides the order of the buttons.
        view->setConceptButton(isTable);
        view->setSortingButton(interactor_->isByPriceChange());
        view->setPages(wireframe_->pages());
    }
    // Runs after setPages() and outside the view check, so the lists get the stored presentation
    // even without a tab view.
    wireframe_->setConcept(isTable);
}

void EquitiesPresenter::toggleConcept()
{
    interactor_->toggleConcept();
}

void EquitiesPresenter::toggleSorting()
{
    interactor_->toggleSorting();
}

void EquitiesPresenter::conceptChanged(bool isTable)
{
    if (EquitiesViewInterface* view = userInterface_.get()) {
        view->setConceptButton(isTable);
    }
    wireframe_->setConcept(isTable);
}

void EquitiesPresenter::sortingChanged(bool isByPriceChange)
{
    if (EquitiesViewInterface* view = userInterface_.get()) {
        view->setSortingButton(isByPriceChange);
    }
    // The list on screen loads again in the new order; a hidden page loads in it when it comes
    // into view.
    const auto shown = [](const ui::ViewController* page) {
        // A list that has been deleted comes as null and counts as not shown.
        return page && page->appearanceState() == ui::ViewController::AppearanceState::Appeared;
    };
    const QList<ui::ViewController*> pages = wireframe_->pages();
    const std::shared_ptr<UnderlyingsListModuleInterface> shares[] = { wireframe_->smiModule().input,
                                                                       wireframe_->midcapModule().input };
    const std::shared_ptr<FundsListModuleInterface> funds[] = { wireframe_->etfModule().input,
                                                                wireframe_->mfModule().input };
    // Pages 0 and 1 are the share lists, 2 and 3 the fund lists. For i = 1 this pairs shares[1]
    // with page 1 (mid-cap) and funds[1] with page 3 (mutual funds), so both arrays must keep the
    // order of pages().
    for (int i = 0; i < 2; ++i) {
        if (shown(pages.value(i)) && shares[i]) {
            shares[i]->viewDidSetup();
        }
        if (shown(pages.value(i + 2)) && funds[i]) {
            funds[i]->viewDidSetup();
        }
    }
}
