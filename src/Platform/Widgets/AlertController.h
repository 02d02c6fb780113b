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

protected:
    void loadView() override;

private:
    void actionTapped(int index);

    std::optional<QString> title_;
    std::optional<QString> message_;
    Style style_;
    QList<AlertAction> actions_;
    QList<QPointer<TextField>> textFields_;
    QList<QWidget*> buttons_;
    bool closing_ = false;
};

} // namespace ui
