/*
 * Holds at most one connection to the application's did-become-active signal, dropping the old one
 * before making the next.
 */
#include "Library/BaseModule/ApplicationActivityObserver.h"

#include "Platform/ui/Application.h"

ApplicationActivityObserver::~ApplicationActivityObserver()
{
    QObject::disconnect(connection_);
}

void ApplicationActivityObserver::setOnDidBecomeActive(std::function<void()> block)
{
    QObject::disconnect(connection_);
    // An empty block just disconnects, which ends the listening.
    if (block)
        connection_ = QObject::connect(ui::Application::shared(), &ui::Application::didBecomeActive,
                                       ui::Application::shared(), std::move(block));
}
