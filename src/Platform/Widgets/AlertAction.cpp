#include "Platform/Widgets/AlertAction.h"

namespace ui {

AlertAction::AlertAction(const QString &title, Style style, std::function<void(const AlertAction &)> handler)
    : m_title(title)
    , m_style(style)
    , m_handler(std::move(handler))
{
}

QString AlertAction::title() const
{
    return m_title;
}

AlertAction::Style AlertAction::style() const
{
    return m_style;
}

void AlertAction::runHandler() const
{
    if (m_handler) {
        m_handler(*this);
    }
}

} // namespace ui
