/*
 * Answers whether the device is connected by asking three sources in turn: the forced state, Qt's
 * backend, then the network interfaces. The first one with a definite answer decides. Atomics
 * carry the forced state and the loaded flag between threads.
 */
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"

#include "Platform/Core/MainQueue.h"

#include <QNetworkAddressEntry>
#include <QNetworkInformation>
#include <QNetworkInterface>

#include <atomic>
#include <mutex>

namespace {

// -1: not forced; 0: forced offline; 1: forced online.
std::atomic<int> forcedState { -1 };

std::once_flag backendOnce;

// The backend is a QObject living on the thread that loads it, so only the main thread loads it;
// until then the interface test answers.
std::atomic<bool> backendLoaded { false };

QNetworkInformation* loadedBackend()
{
    // Without the flag, another thread could ask for the instance while the main thread is still
    // creating it.
    return backendLoaded.load() ? QNetworkInformation::instance() : nullptr;
}

bool hasUsableInterface()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning)) {
            continue;
        }
        if (!interface.addressEntries().isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

bool NetworkReachability::isConnected()
{
    const int forced = forcedState.load();
    if (forced >= 0) {
        return forced == 1;
    }
    if (QNetworkInformation* backend = loadedBackend()) {
        switch (backend->reachability()) {
        case QNetworkInformation::Reachability::Online:
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Local: return true;
        case QNetworkInformation::Reachability::Disconnected: return false;
        // Leaves the switch without an answer, so the interface test below decides.
        case QNetworkInformation::Reachability::Unknown: break;
        }
    }
    return hasUsableInterface();
}

void NetworkReachability::loadBackend()
{
    // Returns before the once flag is touched, so a call from the wrong thread does not use up the
    // single load.
    if (!MainQueue::isMainThread()) {
        return;
    }
    std::call_once(backendOnce, [] {
        QNetworkInformation::loadDefaultBackend();
        // Set only after loading has ended. It is set even when no backend was found; instance()
        // is then null and isConnected() goes on to the interfaces.
        backendLoaded = true;
    });
}

void NetworkReachability::setForcedConnected(std::optional<bool> connected)
{
    forcedState = connected ? (*connected ? 1 : 0) : -1;
}
