#pragma once

#include <QString>

#include <functional>

namespace ui {

// One button of an alert. The handler runs after the alert has closed.
class AlertAction
{
public:
    enum class Style { Default, Cancel, Destructive };

    AlertAction(const QString& title, Style style, std::function<void(const AlertAction&)> handler = {});

    QString title() const;
    Style style() const;
    void runHandler() const;

private:
    QString title_;
    Style style_;
    std::function<void(const AlertAction&)> handler_;
};

} // namespace ui
