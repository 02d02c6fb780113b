/*
 * Ties the page's view, its table controller and its back button to the screen's life cycle. The
 * view and the controller exist from construction, and loadView() only hands the view over.
 * viewDidLoad() then tells the event handler and adds the button, didMove() corrects the button's
 * title once the page is on a stack, and each layout pass offers the view the safe-area inset.
 */
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactVC.h"

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/ContactModuleInterface.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactController.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactView.h"
#include "L10n.h"
#include "Library/BaseModule/AddBackButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/PreviousViewController.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/Label.h"

ContactVC::ContactVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new ContactView())
    , controller_(std::make_unique<ContactController>(contentView_->tableView()))
{
}

ContactVC::~ContactVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // The view is made without a parent, so until loadView() has passed it to setView() nobody
    // else would delete it.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void ContactVC::loadView()
{
    setView(contentView_);
}

void ContactVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::contactNavigationTitle());
    const ui::ViewController* previous = previousViewController(*this);
    // With no page below yet, the button is made without a title of its own.
    const std::optional<QString> backTitle = previous ? std::optional<QString>(previous->title()) : std::nullopt;
    // The handler is looked up at the moment of the tap, and a tap after the page is gone is
    // ignored.
    backButton_ = addBackButton(navigationItem(), backTitle, [weakSelf = QPointer<ContactVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
}

void ContactVC::didMove(ui::ViewController* parent)
{
    BaseVC::didMove(parent);
    // A push loads the view before the page joins the stack: the page below is known only now.
    if (parent) {
        updateBackButtonTitle();
    }
}

void ContactVC::updateBackButtonTitle()
{
    const ui::ViewController* previous = previousViewController(*this);
    // The page can be moved before its view is loaded, when there is no button yet. The last test
    // keeps the page from naming the button after itself.
    if (backButton_ && previous && previous != this) {
        backButton_->textLabel()->setText(previous->title());
        // The new title has another width, so the button is fitted to it again.
        backButton_->resize(backButton_->sizeHint());
    }
}

void ContactVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}
