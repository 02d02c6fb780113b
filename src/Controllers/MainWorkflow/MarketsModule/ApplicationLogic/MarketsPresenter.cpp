/*
 * Answers the view's set-up event by passing it the wireframe's three pages.
 */
#include "Controllers/MainWorkflow/MarketsModule/ApplicationLogic/MarketsPresenter.h"

#include "Controllers/MainWorkflow/MarketsModule/MarketsWireframe.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsViewInterface.h"

MarketsPresenter::MarketsPresenter(std::shared_ptr<MarketsWireframe> wireframe)
    : wireframe_(std::move(wireframe))
{
}

void MarketsPresenter::setUserInterface(MarketsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

MarketsPresenter::~MarketsPresenter() = default;

void MarketsPresenter::viewDidSetup()
{
    if (MarketsViewInterface* view = userInterface_.get()) {
        // The wireframe's buildPages must have run by now: until then its getters return null, and
        // the controller leaves null pages out of the pager.
        view->setupPages(wireframe_->indicesVC(), wireframe_->fxVC(), wireframe_->preciousMetalsVC());
    }
}
