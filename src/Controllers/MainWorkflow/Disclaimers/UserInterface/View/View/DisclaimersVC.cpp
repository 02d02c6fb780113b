/*
 * Creates the content view and its table controller together, hands the view over as the root view
 * on loading, and then wires the event handler. The handler must be set before the view loads,
 * since viewDidLoad() passes it to the table controller once.
 */
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersVC.h"

#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DisclaimersModuleInterface.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersController.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersView.h"
#include "L10n.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

#include <QPointer>

DisclaimersVC::DisclaimersVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , ownedContentView_(std::make_unique<DisclaimersView>())
    , contentView_(ownedContentView_.get())
    , controller_(std::make_unique<DisclaimersController>(contentView_->tableView()))
{
}

DisclaimersVC::~DisclaimersVC()
{
    // The table controller lets go of the table before the view (and the table) go.
    controller_.reset();
}

void DisclaimersVC::loadView()
{
    // Ownership moves to the root view here, while contentView_ keeps pointing at the same object.
    setView(ownedContentView_.release());
}

void DisclaimersVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    controller_->delegate = eventHandler;
    if (eventHandler)
        eventHandler->viewDidSetup();
    setTitle(L10n::disclaimerNavigationTitle());
    // The guarded pointer makes the back action do nothing once this controller has been
    // destroyed.
    QPointer<DisclaimersVC> weakSelf(this);
    addBackButtonToPreviousPage([weakSelf] {
        if (weakSelf && weakSelf->eventHandler)
            weakSelf->eventHandler->backSelected();
    });
}
