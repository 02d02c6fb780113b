/*
 * Ties the pairs page's view, table controller and presenter together. The view and controller are
 * created in the constructor, before the view is loaded, and loadView() hands that same view over.
 * Lifecycle calls and row taps are then passed to eventHandler, if one is set.
 */
#include "PairsVC.h"

#include "PairsController.h"
#include "PairsView.h"

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/PairsModuleInterface.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/TableView.h"

#include <QPointer>

PairsVC::PairsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new PairsView())
{
    controller_ = std::make_unique<PairsController>(
        contentView_->tableView(), [weakSelf = QPointer<PairsVC>(this)](const K::Pairs::PairType& pair) {
            // eventHandler is read at the time of the tap, so it can be assigned after
            // construction.
            if (weakSelf && weakSelf->eventHandler) {
                weakSelf->eventHandler->didSelectPair(pair);
            }
        });
}

PairsVC::~PairsVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // Until loadView() has passed the view to setView(), nothing else owns it, so it is deleted
    // here.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

bool PairsVC::isParentOnTop() const
{
    // The leading :: selects the free function; the plain name would find this member instead.
    return ::isParentOnTop(this);
}

void PairsVC::reloadTableView()
{
    contentView_->tableView()->reloadData();
}

void PairsVC::loadView()
{
    setView(contentView_);
}

void PairsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
}

void PairsVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(false);
    }
}

void PairsVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(true);
    }
}

void PairsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    // Runs at layout time because the bottom inset is taken from the current safe area.
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}
