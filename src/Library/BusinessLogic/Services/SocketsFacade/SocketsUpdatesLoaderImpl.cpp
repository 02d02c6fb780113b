/*
 * Ties one screen's handlers and settings to a replaceable feed facade. Each start installs the
 * handlers again and then subscribes with freshly read identifiers; going to the background
 * destroys the facade, and returning builds another. A null socketsFacade_ marks the background
 * state and turns starts and stops into no-ops.
 */
#include "SocketsUpdatesLoaderImpl.h"

#include "SocketsSubscriber.h"

#include "Library/Logger/Logger.h"

SocketsUpdatesLoaderImpl::SocketsUpdatesLoaderImpl(SocketsFacadeProvider provider, Settings settings, Handlers handlers)
    : provider_(std::move(provider))
    , settings_(settings)
    , handlers_(std::move(handlers))
    , socketsFacade_(provider_ ? provider_() : nullptr)
{
}

void SocketsUpdatesLoaderImpl::startUpdates()
{
    if (!socketsFacade_) {
        return;
    }
    SocketsManager& manager = socketsFacade_->subscriber().socketManager();
    if (settings_.restartsRunningSocket) {
        manager.stop();
    } else if (manager.isRunning()) {
        return;
    }
    // The handlers go in before the start is queued, so that no early report is lost.
    socketsFacade_->onProductUpdates(handlers_.products);
    // Handlers are passed as copies, so handlers_ can equip the next facade too.
    if (handlers_.candlesticks) {
        socketsFacade_->onCandlestickUpdates(handlers_.candlesticks);
    }
    // Captures the name by value, so the error handler needs nothing from this loader.
    socketsFacade_->onError([owner = settings_.ownerName](const ErrorBuilder& error) {
        Logger::log([&] { return owner + QStringLiteral(" SOCKETS ERROR: ") + error.localizedDescription(); },
                    Logger::LogType::socketsError, Logger::Level::error);
    });
    const QStringList identifiers = handlers_.identifiers ? handlers_.identifiers() : QStringList();
    socketsFacade_->setInterval(settings_.interval)
        .subscribe(K::Socket::SubscriptionType::products(identifiers), settings_.updateMode);
}

void SocketsUpdatesLoaderImpl::stopUpdates()
{
    if (!socketsFacade_) {
        return;
    }
    SocketsManager& manager = socketsFacade_->subscriber().socketManager();
    if (manager.isRunning()) {
        manager.stop();
    }
}

void SocketsUpdatesLoaderImpl::didEnterBackground()
{
    stopUpdates();
    socketsFacade_.reset();
}

bool SocketsUpdatesLoaderImpl::willEnterForeground()
{
    if (socketsFacade_ || !provider_) {
        return false;
    }
    // Built even when the screen is not on top, so that a later startUpdates() finds a facade.
    socketsFacade_ = provider_();
    if (handlers_.isOnTop && handlers_.isOnTop()) {
        startUpdates();
        return true;
    }
    return false;
}
