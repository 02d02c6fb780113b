/*
 * Hosts the alerts table as a page and passes its events on. The content view and the table's
 * controller exist from construction, before loadView hands the view to the base class. Row taps
 * and the back button end at eventHandler, which is assigned from outside after construction and
 * is therefore checked before each use.
 */
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsVC.h"

#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/AlertsModuleInterface.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsController.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsView.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

#include <QPointer>

// Members are initialised in the header's order: the view comes first, since the controller takes
// its table. The empty-state delegate is an aliasing shared_ptr: it counts references to a small
// char of its own, so its release never deletes this object.
AlertsVC::AlertsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new AlertsView())
    , controller_(std::make_unique<AlertsController>(contentView_->tableView()))
    // An owner of its own that dies with this controller; the pointer is this controller.
    , emptyViewDelegate_(std::make_shared<char>(), static_cast<EmptyViewDelegate*>(this))
{
    controller_->setDelegate(this, this);
    setEmptyDelegate(*contentView_->tableView(), emptyViewDelegate_);
}

AlertsVC::~AlertsVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // Until the view is loaded it has not been handed over through setView, so it is still this
    // object's to delete.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void AlertsVC::loadView()
{
    setView(contentView_);
}

void AlertsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::moreAlertsTitle());
    // The handler holds the page weakly, so a call after the page is destroyed does nothing.
    addBackButtonToPreviousPage([weakSelf = QPointer<AlertsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
}

void AlertsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

// The leading :: in the body reaches the free function; without it the name would find this
// one-argument member.
void AlertsVC::setEmptyViewHidden(bool hidden)
{
    ::setEmptyViewHidden(*contentView_->tableView(), hidden);
}

std::optional<QString> AlertsVC::emptyViewText() const
{
    return L10n::placeholderEmptyAlertsTitle();
}

void AlertsVC::showDeletionAlert(const QString& title, std::function<void()> onDelete)
{
    using Style = ui::AlertAction::Style;
    AlertManager::confirm(title, { AlertManager::AlertButton::delete_, Style::Destructive, true },
                          { AlertManager::AlertButton::cancel, Style::Cancel, false }, std::move(onDelete));
}

void AlertsVC::didSelectProduct(qint64 productId, ProductAlertDomainModel::ProductType productType)
{
    if (eventHandler) {
        eventHandler->didSelectProduct(productId, productType);
    }
}
