#pragma once

#include "Platform/Core/Keychain.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

// The keychain on the system's secret service (through qtkeychain; gnome-keyring or any other
// Secret Service provider). Items are text passwords under the given service name, one per key.
//
// The constructor starts reading the given keys (by default the known items) in one batch and
// returns at once; a read of one of them waits for that batch, at most the answer time-out counted
// from the start (whenReadable() waits for it on the main thread's event loop instead). A key
// outside that list is read through once, on first use. Writes and removals block the caller until
// the secret service has answered, and the cache changes only when they succeed; store() instead
// changes the cache at once and leaves the write to the worker (a failure is logged, and the value
// then lives in this process only). Writes left with the worker are finished before the process
// ends. The secret-service jobs run on one worker thread of the process, one job at a time, without
// an event loop on the caller's thread (qtkeychain queues its jobs on one thread, and libsecret
// binds its connection to the thread that opened it).
//
// A failure (no secret service, a locked collection, no answer in time) makes a read unknown
// rather than absent, fails a write or removal, and leaves the previous value in place; the
// first failure of an outage is logged once, without values. While a job that did not answer in
// time still occupies the worker, further operations fail at once instead of queueing behind it;
// an answer that arrives late still fills the cache. qtkeychain's plaintext fallback is switched
// off: with no secret service nothing is stored anywhere. Safe to use from any thread.
class SecretServiceKeychain : public Keychain
{
public:
    static constexpr std::chrono::milliseconds kDefaultAnswerTimeout { 20000 };

    // The service name of the application's items.
    static QString defaultServiceName();

    // answerTimeout: how long a caller waits for the secret service. It answers in milliseconds;
    // a locked collection may instead wait for the user to unlock it.
    explicit SecretServiceKeychain(const QString& serviceName = defaultServiceName(),
                                   const QStringList& preloadKeys = Keychain::knownKeys(),
                                   std::chrono::milliseconds answerTimeout = kDefaultAnswerTimeout);
    ~SecretServiceKeychain() override;

    SecretServiceKeychain(const SecretServiceKeychain&) = delete;
    SecretServiceKeychain& operator=(const SecretServiceKeychain&) = delete;

    Read read(const QString& key) const override;
    bool set(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    void store(const QString& key, const QString& value) override;
    // Waits, without blocking the main thread, for the start's reads of the keys (or for their
    // answer time to run out). Keys outside the start's list are read through when read.
    void whenReadable(const QStringList& keys, std::function<void()> ready) const override;

    const QString& serviceName() const { return serviceName_; }

private:
    struct Outcome {
        bool succeeded = false;
        bool notFound = false;
        QString text;
        QString error;
    };
    enum class Operation { read, write, remove };
    struct Request {
        Operation operation;
        QString key;
        QString value;
        // A write nobody waits for: logged when it fails, and finished before the process ends.
        bool background = false;
    };
    using Pending = std::shared_future<Outcome>;

    // The callers of whenReadable() still waiting for the start's reads.
    class ReadableWaiters;

    // Starts the jobs on the worker, in order; each outcome is ready when its job has finished,
    // and `answered` is then called on the worker.
    std::vector<Pending> start(const std::vector<Request>& requests, std::function<void()> answered = {}) const;
    // One job, waited for until the answer time-out; nothing when the worker is still taken by a
    // job that did not answer in time (the operation is then not started at all).
    std::optional<Outcome> run(const Request& request) const;
    // The outcome once ready before the deadline; otherwise the job is noted as stalling.
    std::optional<Outcome> await(const Pending& pending, std::chrono::steady_clock::time_point deadline) const;
    // The cache entry of a read that the secret service answered.
    static std::optional<Read> knownRead(const Outcome& outcome);
    void noteOutcome(const Outcome& outcome, Operation operation, const QString& key) const;
    void noteNoAnswer(Operation operation, const QString& key) const;

    QString serviceName_;
    std::chrono::milliseconds answerTimeout_;
    mutable std::mutex cacheMutex_;
    mutable QHash<QString, std::optional<QString>> cache_;
    // The reads started by the constructor and not taken into the cache yet.
    mutable QHash<QString, Pending> preload_;
    std::chrono::steady_clock::time_point preloadDeadline_;
    std::shared_ptr<ReadableWaiters> waiters_;
    // A job that did not answer in time and still occupies the worker.
    mutable std::optional<Pending> stalled_;
    // Whether the current outage has been logged.
    mutable bool outageLogged_ = false;
};
