/*
 * Shows the news list and passes what happens in it to the presenter through `eventHandler`. Taps
 * and the last row arrive from the table controller as delegate calls and go on as a selection or
 * a request for the next page. In the other direction the presenter drives the empty state, the
 * table's stacking order and the deletion question. Calls made while no event handler is set do
 * nothing.
 */
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsVC.h"

#include "Controllers/MainWorkflow/News/ApplicationLogic/NewsModuleInterface.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsController.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsView.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

// The content view is made here, not in loadView(), because the table controller needs its table
// at once. The assembly also sets up that controller before the view is loaded.
NewsVC::NewsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new NewsView())
    , controller_(std::make_unique<NewsController>(contentView_->tableView()))
    // An owner of its own that dies with this controller; the pointer is this controller.
    , emptyViewDelegate_(std::make_shared<char>(), static_cast<EmptyViewDelegate*>(this))
{
    // The same object twice: once as the delegate, once as the QObject whose destruction makes the
    // table controller stop calling it.
    controller_->setDelegate(this, this);
    setEmptyDelegate(*contentView_->tableView(), emptyViewDelegate_);
}

NewsVC::~NewsVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // Until loadView() has passed the content view on with setView(), nothing else owns it, so it
    // is deleted here. Afterwards deleting it here as well would free it twice.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void NewsVC::loadView()
{
    setView(contentView_);
}

void NewsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle(L10n::newsNavigationTitle());
    phoneButton_ = appendTraderCallButton(this);
}

// Tells the presenter on every appearance, not just the first, so coming back from a news page
// reports again.
void NewsVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
}

// Called on each layout pass, but the content view pins its table only on the first; the bottom
// inset of that pass is the one used.
void NewsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

// `onDelete` is handed on to the alert and not called here, so whatever it captures must stay
// valid until the user answers.
void NewsVC::showDeleteConfirmation(std::function<void()> onDelete)
{
    using Style = ui::AlertAction::Style;
    AlertManager::confirm(L10n::newsDeleteNewsAlertText(),
                          { AlertManager::AlertButton::delete_, Style::Destructive, true },
                          { AlertManager::AlertButton::cancel, Style::Cancel, false }, std::move(onDelete));
}

void NewsVC::bringListToFront()
{
    contentView_->tableView()->raise();
}

// The leading `::` picks the free function; without it the member of the same name would hide it.
void NewsVC::setEmptyViewHidden(bool hidden)
{
    ::setEmptyViewHidden(*contentView_->tableView(), hidden);
}

std::optional<QString> NewsVC::emptyViewText() const
{
    return L10n::placeholderEmptyNewsTitle();
}

void NewsVC::didSelectNews(const QString& id)
{
    if (eventHandler) {
        eventHandler->didSelectNews(id);
    }
}

void NewsVC::willDisplayLastRow()
{
    if (eventHandler) {
        eventHandler->loadNextPage();
    }
}
