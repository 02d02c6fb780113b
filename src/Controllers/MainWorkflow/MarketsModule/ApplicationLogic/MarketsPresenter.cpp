#include "Controllers/MainWorkflow/MarketsModule/ApplicationLogic/MarketsPresenter.h"

#include "Controllers/MainWorkflow/MarketsModule/MarketsWireframe.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"

MarketsPresenter::MarketsPresenter(std::shared_ptr<MarketsWireframe> wireframe)
    : wireframe_(std::move(wireframe))
{
}

MarketsPresenter::~MarketsPresenter() = default;

void MarketsPresenter::setUserInterface(MarketsVC* userInterface)
{
    userInterface_ = userInterface;
}

void MarketsPresenter::viewDidSetup()
{
    if (userInterface_) {
        userInterface_->setupPages(wireframe_->indicesVC(), wireframe_->fxVC(), wireframe_->preciousMetalsVC());
    }
}
