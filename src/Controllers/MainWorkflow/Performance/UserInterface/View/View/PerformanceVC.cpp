/*
 * Hosts the performance table, creating the view and its controller up front and installing the
 * view when the page loads. Once loaded, it starts the presenter and passes it on as the table's
 * delegate. Reload requests are gathered into one queued call on the event loop, so rows change
 * after the requesting code has returned.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceVC.h"

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformanceModuleInterface.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceController.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceControllerDelegate.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/TableView.h"

// The controller is built from the content view's table, so contentView_ has to stay declared
// before controller_ in the class.
PerformanceVC::PerformanceVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new PerformanceView())
    , controller_(std::make_unique<PerformanceController>(contentView_->tableView()))
{
}

PerformanceVC::~PerformanceVC()
{
    // The table goes with the view, its manager first.
    controller_.reset();
    // Without a load the view was never passed to setView, so it still has to be deleted here.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void PerformanceVC::loadView()
{
    setView(contentView_);
}

void PerformanceVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
        // If the presenter does not implement the delegate interface, the cast gives null and a
        // tap on the top-warrants row does nothing.
        controller_->setDelegate(std::dynamic_pointer_cast<PerformanceControllerDelegate>(eventHandler));
    }
}

void PerformanceVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}

void PerformanceVC::reloadData()
{
    if (reloadPending_) {
        return;
    }
    reloadPending_ = true;
    // Posted on the view, which the table lives in; the controller may be gone by then.
    QMetaObject::invokeMethod(
        contentView_,
        [self = QPointer<PerformanceVC>(this)] {
            if (!self) {
                return;
            }
            // Cleared before the reload, so a request made while the table reloads queues another
            // pass instead of being dropped.
            self->reloadPending_ = false;
            ++self->tableReloads_;
            self->contentView_->tableView()->reloadData();
        },
        Qt::QueuedConnection);
}
