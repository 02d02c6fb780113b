#pragma once

#include "Platform/Core/Keychain.h"

#include <QHash>

#include <future>
#include <memory>
#include <mutex>

// The keychain on the system's secret service (through qtkeychain; gnome-keyring or any other
// Secret Service provider). Items are text passwords under the given service name, one per key.
//
// Reads come from an in-memory cache: the constructor loads the given keys (by default the six
// known items) and blocks until the secret service has answered; a key outside that list is read
// through once, on first use. Writes and removals block the caller until the secret service has
// answered (without running an event loop on the caller's thread: the secret-service jobs run
// on one worker thread of the process, one job at a time, since qtkeychain queues its jobs on
// one thread and libsecret binds its connection to the thread that opened it), and the cache
// changes only when they succeed. A failure
// (no secret service, a locked collection, no answer in time) is logged without the value and
// leaves the previous value in place. qtkeychain's plaintext fallback is switched off: with no
// secret service nothing is stored anywhere. Safe to use from any thread.
class SecretServiceKeychain : public Keychain
{
public:
    // The service name of the application's items.
    static QString defaultServiceName();

    explicit SecretServiceKeychain(const QString& serviceName = defaultServiceName(),
                                   const QStringList& preloadKeys = Keychain::knownKeys());
    ~SecretServiceKeychain() override;

    SecretServiceKeychain(const SecretServiceKeychain&) = delete;
    SecretServiceKeychain& operator=(const SecretServiceKeychain&) = delete;

    std::optional<QString> get(const QString& key) const override;
    bool set(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

    const QString& serviceName() const { return serviceName_; }

private:
    struct Outcome;
    enum class Operation { read, write, remove };

    // Starts one job on the worker; the returned outcome is ready when the job has finished.
    std::shared_future<Outcome> start(Operation operation, const QString& key, const QString& value = {}) const;
    Outcome await(const std::shared_future<Outcome>& pending, Operation operation, const QString& key) const;

    QString serviceName_;
    mutable std::mutex cacheMutex_;
    mutable QHash<QString, std::optional<QString>> cache_;
};
