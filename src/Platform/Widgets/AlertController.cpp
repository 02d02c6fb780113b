/*
 * Shows a modal alert. Actions and text fields are collected first; loadView() then builds the
 * backdrop, box and buttons from them, so later additions do not appear. While the alert is up it
 * filters the application's key events, keeping those of its window from the screen behind, and
 * remembers the widget that had the focus. A click or key ends in actionTapped(), which dismisses
 * the alert and leaves the action's handler to run afterwards. An action is known throughout by
 * its index in actions_, which can differ from its place on screen.
 */
#include "Platform/Widgets/AlertController.h"

#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/PlainButtonText.h"
#include "Platform/Widgets/TextField.h"

#include "Platform/Widgets/Window.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {
constexpr int kAlertWidth = 270;
const QColor kTint(0x00, 0x7A, 0xFF);
const QColor kDestructive(0xFF, 0x3B, 0x30);

QLabel* makeLabel(const QString& text, int size, QFont::Weight weight, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Server and user texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(NavigationBarAppearance::defaultFont(size, weight));
    return label;
}

// The object name ties the line to the #alertSeparator rule in the backdrop's style sheet, which
// gives it its colour. Only the thickness is fixed; the layout stretches the other direction.
QFrame* makeSeparator(Qt::Orientation orientation, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("alertSeparator"));
    if (orientation == Qt::Horizontal) {
        line->setFixedHeight(1);
    } else {
        line->setFixedWidth(1);
    }
    return line;
}
} // namespace

AlertController::AlertController(std::optional<QString> title, std::optional<QString> message, Style preferredStyle,
                                 QObject* parent)
    : ViewController(parent)
    , title_(std::move(title))
    , message_(std::move(message))
    , style_(preferredStyle)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

AlertController::~AlertController()
{
    // Text fields not yet placed in the view belong to the alert.
    for (const auto& field : std::as_const(textFields_)) {
        // A field that loadView() has placed has a parent, which deletes it; deleting it here too
        // would free it twice.
        if (field && !field->parent()) {
            delete field.data();
        }
    }
}

std::optional<QString> AlertController::alertTitle() const
{
    return title_;
}

std::optional<QString> AlertController::message() const
{
    return message_;
}

AlertController::Style AlertController::preferredStyle() const
{
    return style_;
}

void AlertController::addAction(const AlertAction& action)
{
    actions_.append(action);
}

QList<AlertAction> AlertController::actions() const
{
    return actions_;
}

void AlertController::addTextField(const std::function<void(TextField*)>& configurationHandler)
{
    auto* field = new TextField;
    field->setFont(NavigationBarAppearance::defaultFont(13, QFont::Normal));
    textFields_.append(field);
    // The handler runs at once and after the default font is set, so it can override that font.
    if (configurationHandler) {
        configurationHandler(field);
    }
}

// Null entries are left out, so the list can be shorter than the number of fields added.
QList<TextField*> AlertController::textFields() const
{
    QList<TextField*> fields;
    for (const auto& field : textFields_) {
        if (field) {
            fields.append(field);
        }
    }
    return fields;
}

// The index counts actions in the order they were added, not their place on screen. The result is
// null for an index out of range and until loadView() has made the buttons.
QWidget* AlertController::buttonForAction(int index) const
{
    return (index >= 0 && index < buttons_.size()) ? buttons_.at(index) : nullptr;
}

void AlertController::loadView()
{
    // A dimmed backdrop over the whole window with the alert box in its middle.
    auto* backdrop = new QWidget;
    backdrop->setObjectName(QStringLiteral("alertBackdrop"));
    backdrop->setAttribute(Qt::WA_StyledBackground, true);
    // An alpha of 102 out of 255 dims the screen behind by 40 percent. The rules match by object
    // name, so the names set here and in makeSeparator() must stay in step with them.
    backdrop->setStyleSheet(QStringLiteral(
        "#alertBackdrop { background: rgba(0, 0, 0, 102); }"
        "#alertBox { background: #F2F2F2; border-radius: 14px; }"
        "#alertSeparator { background: #C8C7CC; border: none; }"
        "#alertBox QPushButton { border: none; background: transparent; min-height: 44px; }"
        "#alertBox QLineEdit { background: white; border: 1px solid #C8C7CC; border-radius: 4px; padding: 4px; }"));
    auto* outer = new QVBoxLayout(backdrop);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* box = new QFrame(backdrop);
    box->setObjectName(QStringLiteral("alertBox"));
    box->setFixedWidth(kAlertWidth);
    row->addWidget(box);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(16, 19, 16, 16);
    texts->setSpacing(4);
    if (title_) {
        texts->addWidget(makeLabel(*title_, 17, QFont::DemiBold, box));
    }
    if (message_) {
        texts->addWidget(makeLabel(*message_, 13, QFont::Normal, box));
    }
    for (TextField* field : textFields()) {
        field->setParent(box);
        texts->addWidget(field);
    }
    boxLayout->addLayout(texts);

    // Two buttons sit side by side (the cancel one on the left); otherwise they stack, the
    // cancel one at the bottom.
    QList<int> order;
    // Cancel and Delete, added in that order, give [1] here and [0, 1] after the second loop, so
    // Cancel stands on the left. Cancel, A and B give [1, 2] and then [1, 2, 0], so Cancel comes
    // last.
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style() != AlertAction::Style::Cancel) {
            order.append(i);
        }
    }
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style() == AlertAction::Style::Cancel) {
            actions_.size() == 2 ? order.prepend(i) : order.append(i);
        }
    }
    // Filled by action index rather than by screen position, so that handleKey() can turn a
    // focused button straight into its action.
    buttons_ = QList<QWidget*>(actions_.size(), nullptr);
    const bool sideBySide = actions_.size() == 2;
    // Only a side-by-side pair goes into this layout; stacked buttons are added to the box layout
    // directly.
    QBoxLayout* buttons = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                     : static_cast<QBoxLayout*>(new QVBoxLayout);
    buttons->setSpacing(0);
    for (int position = 0; position < order.size(); ++position) {
        const int index = order[position];
        const AlertAction& action = actions_[index];
        // A pair gets one horizontal line above the row (position 0) and a vertical one between
        // the buttons (position 1). Stacked buttons each get a horizontal line above them.
        if (position > 0 && sideBySide) {
            buttons->addWidget(makeSeparator(Qt::Vertical, box));
        } else if (!sideBySide || position == 0) {
            boxLayout->addWidget(makeSeparator(Qt::Horizontal, box));
        }
        auto* button = new QPushButton(box);
        button->setText(plainButtonText(action.title()));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(NavigationBarAppearance::defaultFont(
            17, action.style() == AlertAction::Style::Cancel ? QFont::DemiBold : QFont::Normal));
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText,
                         action.style() == AlertAction::Style::Destructive ? kDestructive : kTint);
        button->setPalette(palette);
        connect(button, &QPushButton::clicked, this, [this, index] { actionTapped(index); });
        buttons_[index] = button;
        if (sideBySide) {
            buttons->addWidget(button, 1);
        } else {
            boxLayout->addWidget(button);
        }
    }
    if (sideBySide) {
        boxLayout->addLayout(buttons);
    } else {
        // The unused layout was never given a parent, so nothing else would delete it.
        delete buttons;
    }
    setView(backdrop);
}

// Finds the action for Escape: the first cancel action, or a sole action whatever its style.
// Otherwise the result is -1, which actionTapped() ignores, so Escape is swallowed without effect.
int AlertController::cancelActionIndex() const
{
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style() == AlertAction::Style::Cancel) {
            return i;
        }
    }
    return actions_.size() == 1 ? 0 : -1;
}

// Finds the action for Return: a sole action whatever its style, or else the only one of Default
// style. Cancel and a Default action give 1; Cancel and two Default actions give -1, and so does
// Cancel with a Destructive one, which Return must not trigger.
int AlertController::preferredActionIndex() const
{
    if (actions_.size() == 1) {
        return 0;
    }
    int preferred = -1;
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style() == AlertAction::Style::Default) {
            if (preferred >= 0) {
                return -1; // two candidates: neither is the obvious one
            }
            preferred = i;
        }
    }
    return preferred;
}

void AlertController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // A repeated call must not overwrite the focus remembered by the first one.
    if (keyboardTaken_) {
        return;
    }
    keyboardTaken_ = true;
    QWidget* top = view()->window();
    // The window's own focus widget is known even while the window is inactive, when the
    // application as a whole may have none.
    focusBefore_ = top->focusWidget();
    // A focus already inside the alert leaves nothing to give back.
    if (contains(focusBefore_)) {
        focusBefore_ = nullptr;
    }
    // On the application object the filter sees the events of every window, which is why
    // handleKey() checks the receiver's window.
    qApp->installEventFilter(this);
    // The alert holds the keyboard for a while, as a pop-up does: a field being edited behind it
    // goes on editing and has the focus back once the alert has gone.
    const QList<TextField*> fields = textFields();
    if (!fields.isEmpty()) {
        fields.first()->setFocus(Qt::PopupFocusReason);
    } else {
        // With the focus on the view rather than on a button, Return goes to the preferred action.
        view()->setFocus(Qt::PopupFocusReason);
    }
}

void AlertController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Undoes only what viewDidAppear() set up; an alert that never took the keyboard leaves the
    // focus alone.
    if (!keyboardTaken_) {
        return;
    }
    keyboardTaken_ = false;
    qApp->removeEventFilter(this);
    // The focus goes back before the alert's view hides, so that it does not pass through the
    // screen's other widgets on its way. A field whose editing ended meanwhile stays without it
    // (taking it would begin anew), and one that cannot take it back ends the editing the alert
    // interrupted; the alert keeps it neither.
    auto* field = qobject_cast<TextField*>(focusBefore_.data());
    // For a widget that is not a TextField the cast gives null, and being visible and enabled is
    // enough.
    if (focusBefore_ && focusBefore_->isVisible() && focusBefore_->isEnabled() && (!field || field->isEditing())) {
        focusBefore_->setFocus(Qt::PopupFocusReason);
    } else if (field) {
        field->endEditing();
        if (QWidget* focus = view()->window()->focusWidget(); contains(focus)) {
            focus->clearFocus();
        }
    }
    focusBefore_ = nullptr;
}

// The alert's root view counts as inside. The answer is false for a null widget and while there is
// no view.
bool AlertController::contains(const QWidget* widget) const
{
    const QWidget* root = viewIfLoaded();
    return root && widget && (widget == root || root->isAncestorOf(widget));
}

bool AlertController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Qt hands a key to the native window object before the widget, so only widget receivers
        // count; otherwise one key press would be acted on twice.
        if (keyboardTaken_ && watched->isWidgetType() && handleKey(static_cast<QWidget*>(watched), event)) {
            return true;
        }
        break;
    default: break;
    }
    return ViewController::eventFilter(watched, event);
}

bool AlertController::handleKey(QWidget* receiver, QEvent* event)
{
    Window* window = this->window();
    // Keys are left alone while another controller is presented on top, and when they go to
    // another top-level window, such as a context menu.
    if (!window || window->topPresentedViewController() != this || receiver->window() != view()->window()) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // No shortcut of the window runs; the key comes as a key press (which a field of the
        // alert may use, as for its own shortcuts).
        event->accept();
        return true;
    }
    const bool inside = contains(receiver);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries the keypad flag; without dropping it, that key would not
        // count as unmodified.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // A key the alert's fields and buttons leave reaches the alert's view last.
        const bool forAlert = !inside || receiver == view();
        // Taken even from the alert's own fields, so that the focus cannot move to the screen
        // behind. Only a plain Tab goes forward; with Shift, under either key code, it goes back.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(modifiers & ~Qt::ShiftModifier)) {
            moveFocus(key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier);
            return true;
        }
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return on a focused button triggers that button, ahead of the preferred action. The
        // position found in buttons_ is the action's index.
        if (const auto button = buttons_.indexOf(receiver); button >= 0 && isReturn && modifiers == Qt::NoModifier) {
            actionTapped(int(button));
            return true;
        }
        if (forAlert && modifiers == Qt::NoModifier) {
            if (key->key() == Qt::Key_Escape) {
                actionTapped(cancelActionIndex());
                return true;
            }
            if (isReturn) {
                actionTapped(preferredActionIndex());
                return true;
            }
        }
    }
    // The alert's own widgets get their keys; the screen behind gets none.
    return !inside;
}

// The focus chain is a ring through the whole window, so the walk starts after the alert's view
// and ends on coming back to it, keeping only the alert's own widgets that Tab can reach.
void AlertController::moveFocus(bool forward)
{
    QList<QWidget*> chain;
    for (QWidget* w = view()->nextInFocusChain(); w && w != view(); w = w->nextInFocusChain()) {
        if (contains(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(view()) && w->isEnabled()) {
            chain.append(w);
        }
    }
    if (chain.isEmpty()) {
        return;
    }
    const auto at = chain.indexOf(view()->window()->focusWidget());
    // With three widgets, forward from 2 gives (2 + 1) % 3 = 0 and back from 0 gives (0 + 2) % 3 =
    // 2; adding size - 1 instead of subtracting 1 avoids a negative remainder. If none of them has
    // the focus, the move starts at the first or the last.
    const qsizetype next = at < 0 ? (forward ? 0 : chain.size() - 1)
                                  : (at + (forward ? 1 : chain.size() - 1)) % chain.size();
    chain.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void AlertController::actionTapped(int index)
{
    // Once one action is chosen, further clicks and keys during the dismissal are ignored, so a
    // single handler runs. The -1 of the index searches also ends here.
    if (closing_ || index < 0 || index >= actions_.size()) {
        return;
    }
    closing_ = true;
    // The callback holds its own copy, so the handler does not depend on the alert or its list
    // still existing when it runs.
    const AlertAction action = actions_.at(index);
    dismiss(true, [action] { action.runHandler(); });
}

} // namespace ui
