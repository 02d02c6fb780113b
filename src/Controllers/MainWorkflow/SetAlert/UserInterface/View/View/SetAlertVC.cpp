/*
 * Shows the alert editor's screen and turns its two bar buttons into calls: back goes to the
 * presenter, the checkmark to the save action. The content view and the table's controller are
 * made in the constructor, so the storage can be connected before the view is loaded. Loading the
 * view then tells the presenter, which starts the request for the alerts. The presenter answers
 * through the view interface with the title, the confirmation question and the end of editing.
 */
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertView.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/NavigationItem.h"

#include <L10n.h>

// The controller is built from the content view's table, so `contentView_` must stay declared
// before `controller_`: members are initialized in the order of their declaration.
SetAlertVC::SetAlertVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new SetAlertView())
    , controller_(std::make_unique<SetAlertController>(contentView_->tableView()))
{
    // The button's action holds the controller through a QPointer, which turns null when the
    // controller is destroyed, so a late call does nothing.
    addBackButton(navigationItem(), QString(), [weakSelf = QPointer<SetAlertVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    auto* button = new ProgressButton();
    button->setFixedSize(44, 44);
    button->setImage(navigationBarImage(NavigationBarButtonType::checkmark), ui::Button::State::normal);
    button->setImage(QPixmap(), ui::Button::State::highlighted);
    button->setImage(QPixmap(), ui::Button::State::selected);
    button->setActionBlock([weakSelf = QPointer<SetAlertVC>(this)] {
        if (weakSelf) {
            weakSelf->checkmarkSelected();
        }
    });
    ui::KeyboardObserver::markKeepsEditing(button);
    checkmarkButton_ = button;
    // Setting the items replaces the whole list, so the checkmark is appended to a copy of the
    // present ones to keep them.
    QList<ui::BarButtonItem> items = navigationItem()->rightBarButtonItems();
    items.append(ui::BarButtonItem(button));
    navigationItem()->setRightBarButtonItems(items);
}

SetAlertVC::~SetAlertVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // Until loadView hands the content view over with setView, this class is its sole owner and
    // has to delete it; afterwards a delete here would be a second one.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

ProgressButton* SetAlertVC::checkmarkButton() const
{
    return checkmarkButton_;
}

void SetAlertVC::loadView()
{
    setView(contentView_);
}

void SetAlertVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // With no presenter attached by now, the alerts are not requested.
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
}

void SetAlertVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    // The bottom inset is read during layout rather than in the constructor, so the constraints
    // use the value in force at that time.
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}

void SetAlertVC::checkmarkSelected()
{
    // Empty until setSaveAction is called; a tap before that does nothing.
    if (saveAction_) {
        saveAction_();
    }
}

void SetAlertVC::endEditing()
{
    ui::KeyboardObserver::endEditing(contentView_);
}

void SetAlertVC::showTitle(const K::AlertModuleType& alertType)
{
    setTitle(L10n::setAlertNavigationTitlePrefix() + QLatin1Char(' ') + alertType.productTitle());
}

QString SetAlertVC::emptySelectionText(const K::AlertModuleType& alertType)
{
    using Kind = K::AlertModuleType::Kind;
    // There is no default case, so that a compiler can warn when a new kind lacks a text. Currency
    // pairs, precious metals and crypto share one text.
    switch (alertType.kind()) {
    case Kind::fund: return L10n::setAlertEmptySelectionFund();
    case Kind::underlying: return L10n::setAlertEmptySelectionUnderlying();
    case Kind::warrant: return L10n::setAlertEmptySelectionWarrant();
    case Kind::miniFuture: return L10n::setAlertEmptySelectionMiniFuture();
    case Kind::index: return L10n::setAlertEmptySelectionIndex();
    case Kind::currencyPair:
    case Kind::preciousMetal:
    case Kind::crypto: return L10n::setAlertEmptySelectionCurrencyPair();
    }
    // Reached only by a value outside the listed kinds.
    return {};
}

void SetAlertVC::showEmptySelectionAlert(const K::AlertModuleType& alertType, std::function<void()> onConfirm)
{
    using Style = ui::AlertAction::Style;
    // The "yes" button has the Cancel style and "no" the Default one, so Cancel must not be read
    // as a refusal here: "yes" is the answer that runs `onConfirm`.
    AlertManager::confirm(emptySelectionText(alertType), { AlertManager::AlertButton::no, Style::Default, false },
                          { AlertManager::AlertButton::yes, Style::Cancel, true }, std::move(onConfirm));
}
