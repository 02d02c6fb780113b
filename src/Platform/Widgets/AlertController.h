#pragma once

#include "Platform/Widgets/AlertAction.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/ViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace ui {

// A modal alert: a title, an optional message, optional text fields and buttons. Presented over
// the whole window with the presenter left on screen (the presenter gets no appearance callbacks).
// A button closes the alert and then runs its action's handler. Title, message and button titles
// are shown as plain text. Whether a controller is an alert: qobject_cast<ui::AlertController *>.
//
// While it is the top-most controller of its window, the alert takes the window's keyboard: it
// gets the input focus (its first text field, else the alert itself), no key and no shortcut
// reaches the screen behind it, and Tab moves only among its own fields and buttons. Escape runs
// the cancel action (or the only action), Return and Enter the preferred one: the only action, else
// the one default-style action; with none of these the key does nothing. Return in a text field
// runs the preferred action too; on a button that has the focus it runs that button. Once the
// alert has gone, the widget that had the focus before it gets it back. A text field being edited
// behind the alert goes on editing: the alert's turn neither ends nor begins it (one that cannot
// take the focus back then ends its editing; one whose editing ended meanwhile stays without it).
class AlertController : public ViewController
{
    Q_OBJECT

public:
    enum class Style { Alert };

    AlertController(std::optional<QString> title, std::optional<QString> message, Style preferredStyle = Style::Alert,
                    QObject* parent = nullptr);
    ~AlertController() override;

    std::optional<QString> alertTitle() const;
    std::optional<QString> message() const;
    Style preferredStyle() const;

    void addAction(const AlertAction& action);
    QList<AlertAction> actions() const;

    // Adds a text field below the message; the configuration handler gets it at once.
    void addTextField(const std::function<void(TextField*)>& configurationHandler = {});
    QList<TextField*> textFields() const;

    // The button widget of the action at the index (for tests and tools), or null before the view
    // has loaded.
    QWidget* buttonForAction(int index) const;

    // The index of the action Escape runs, or -1 for none.
    int cancelActionIndex() const;
    // The index of the action Return runs, or -1 for none.
    int preferredActionIndex() const;

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void actionTapped(int index);
    // Whether the widget is the alert's view or inside it.
    bool contains(const QWidget* widget) const;
    // Handles a key meant for a widget of the alert's window; whether the key is used up.
    bool handleKey(QWidget* receiver, QEvent* event);
    // Moves the focus to the next (or previous) field or button of the alert, round the end.
    void moveFocus(bool forward);

    std::optional<QString> title_;
    std::optional<QString> message_;
    Style style_;
    QList<AlertAction> actions_;
    QList<QPointer<TextField>> textFields_;
    QList<QWidget*> buttons_;
    bool closing_ = false;
    bool keyboardTaken_ = false;
    QPointer<QWidget> focusBefore_;
};

} // namespace ui
