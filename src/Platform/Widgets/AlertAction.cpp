/*
 * Holds one alert button's title, style and handler. runHandler() passes the action itself to the
 * handler and does nothing when there is none.
 */
#include "Platform/Widgets/AlertAction.h"

namespace ui {

AlertAction::AlertAction(const QString& title, Style style, std::function<void(const AlertAction&)> handler)
    : title_(title)
    , style_(style)
    , handler_(std::move(handler))
{
}

QString AlertAction::title() const
{
    return title_;
}

AlertAction::Style AlertAction::style() const
{
    return style_;
}

void AlertAction::runHandler() const
{
    if (handler_) {
        handler_(*this);
    }
}

} // namespace ui
