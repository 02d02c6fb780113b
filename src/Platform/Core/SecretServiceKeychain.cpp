#include "Platform/Core/SecretServiceKeychain.h"

#include "Platform/Core/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <algorithm>
#include <condition_variable>
#include <list>

namespace {

// The one thread on which every secret-service job of the process runs, for the life of the
// process. Its agent object is the parent of the jobs.
class SecretServiceWorker
{
public:
    static SecretServiceWorker& instance()
    {
        static SecretServiceWorker worker;
        return worker;
    }

    ~SecretServiceWorker()
    {
        // Writes that nobody waited for still reach the secret service, unless it has stopped
        // answering.
        drainBackgroundWrites();
        thread_.quit();
        thread_.wait();
        delete agent_; // the thread has stopped, so its objects can be deleted from here
    }

    QObject* agent() const { return agent_; }
    // Held for the whole of one operation made after the start: one operation at a time, and
    // the caches follow the order in which the operations were made.
    std::mutex& operationMutex() { return operationMutex_; }

    // Waits, for a bounded time, until the writes that nobody waits for have been answered.
    void drainBackgroundWrites()
    {
        std::unique_lock lock(backgroundMutex_);
        backgroundDone_.wait_for(lock, kBackgroundDrainLimit, [this] { return background_ == 0; });
    }

    // Counts the writes that nobody waits for, so that the end of the process can wait for them.
    void backgroundStarted()
    {
        std::lock_guard lock(backgroundMutex_);
        ++background_;
    }
    void backgroundFinished()
    {
        {
            std::lock_guard lock(backgroundMutex_);
            --background_;
        }
        backgroundDone_.notify_all();
    }

private:
    SecretServiceWorker()
        : agent_(new QObject)
    {
        thread_.setObjectName(QStringLiteral("keychain"));
        agent_->moveToThread(&thread_);
        thread_.start();
        // The secret service stops answering the worker once the application object is gone.
        qAddPostRoutine([] { instance().drainBackgroundWrites(); });
    }

    // How long the end of the process waits for the writes left with the worker.
    static constexpr std::chrono::seconds kBackgroundDrainLimit { 5 };

    QThread thread_;
    QObject* agent_;
    std::mutex operationMutex_;
    std::mutex backgroundMutex_;
    std::condition_variable backgroundDone_;
    int background_ = 0;
};

// A write that nobody waits for has finished.
void finishBackgroundWrite(const QString& key, bool succeeded, const QString& error)
{
    if (!succeeded) {
        qWarning("The secret service did not store the item \"%s\" (%s); it is kept for this run only",
                 qUtf8Printable(key), qUtf8Printable(error));
    }
    SecretServiceWorker::instance().backgroundFinished();
}

// Whether the worker has answered (or dropped) the job, without waiting.
template<typename Outcome>
bool answered(const std::shared_future<Outcome>& pending)
{
    return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const char* actionName(int operation)
{
    static const char* const names[] = { "reading", "writing", "removing" };
    return names[operation];
}

} // namespace

// Touched on the main thread only.
class SecretServiceKeychain::ReadableWaiters : public std::enable_shared_from_this<ReadableWaiters>
{
public:
    explicit ReadableWaiters(std::chrono::steady_clock::time_point deadline)
        : deadline_(deadline)
    {
    }

    void add(std::vector<Pending> pending, std::function<void()> ready)
    {
        waiting_.push_back({ std::move(pending), std::move(ready) });
        if (!deadlineTimerStarted_) {
            deadlineTimerStarted_ = true;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_
                                                                           - std::chrono::steady_clock::now());
            // Its firing is the deadline (a coarse timer, Qt's choice from 2 s up, may fire early).
            QTimer::singleShot(std::max(left, std::chrono::milliseconds(0)), Qt::PreciseTimer,
                               [self = shared_from_this()] { self->callAnswered(true); });
        }
        callAnswered();
    }

    // Calls, in the order they asked, the waiters whose reads have all been answered; all of
    // them once the reads' time has run out.
    void callAnswered(bool timeIsUp = false)
    {
        timeIsUp = timeIsUp || std::chrono::steady_clock::now() >= deadline_;
        std::vector<std::function<void()>> due;
        for (auto waiter = waiting_.begin(); waiter != waiting_.end();) {
            if (timeIsUp || std::all_of(waiter->pending.begin(), waiter->pending.end(), answered<Outcome>)) {
                due.push_back(std::move(waiter->ready));
                waiter = waiting_.erase(waiter);
            } else {
                ++waiter;
            }
        }
        // Called after the list is settled: a caller may ask again from inside.
        for (const std::function<void()>& ready : due) {
            ready();
        }
    }

private:
    struct Waiter {
        std::vector<Pending> pending;
        std::function<void()> ready;
    };
    std::chrono::steady_clock::time_point deadline_;
    std::list<Waiter> waiting_;
    bool deadlineTimerStarted_ = false;
};

QString SecretServiceKeychain::defaultServiceName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("PrivateBankMarkets") : name;
}

SecretServiceKeychain::SecretServiceKeychain(const QString& serviceName, const QStringList& preloadKeys,
                                             std::chrono::milliseconds answerTimeout)
    : serviceName_(serviceName)
    , answerTimeout_(answerTimeout)
    , preloadDeadline_(std::chrono::steady_clock::now() + answerTimeout)
    , waiters_(std::make_shared<ReadableWaiters>(preloadDeadline_))
{
    // All reads start together: the worker runs them back to back, and nobody waits for them
    // until an item is needed.
    std::vector<Request> requests;
    for (const QString& key : preloadKeys) {
        requests.push_back({ Operation::read, key, {} });
    }
    const std::vector<Pending> pending = start(
        requests, [waiters = waiters_] { MainQueue::async([waiters] { waiters->callAnswered(); }); });
    for (size_t i = 0; i < pending.size(); ++i) {
        preload_.insert(requests[i].key, pending[i]);
    }
}

SecretServiceKeychain::~SecretServiceKeychain() = default;

Keychain::Read SecretServiceKeychain::read(const QString& key) const
{
    const auto cached = [this, &key]() -> std::optional<Read> {
        const auto found = cache_.constFind(key);
        if (found == cache_.constEnd()) {
            return std::nullopt;
        }
        return *found ? Read::found(**found) : Read::absent();
    };
    std::optional<Pending> preloading;
    {
        std::lock_guard lock(cacheMutex_);
        if (auto value = cached()) {
            return *value;
        }
        if (const auto found = preload_.constFind(key); found != preload_.constEnd()) {
            preloading = *found;
        }
    }
    if (preloading) {
        const std::optional<Outcome> outcome = await(*preloading, preloadDeadline_);
        std::lock_guard lock(cacheMutex_);
        if (auto value = cached()) {
            return *value; // written or read by another thread in the meantime
        }
        if (!outcome) {
            noteNoAnswer(Operation::read, key);
            return Read::unknown(); // a late answer is still taken by a later read
        }
        preload_.remove(key);
        noteOutcome(*outcome, Operation::read, key);
        const std::optional<Read> known = knownRead(*outcome);
        if (known) {
            cache_.insert(key, known->value());
        }
        return known.value_or(Read::unknown()); // a failed read is asked again next time
    }

    // Not loaded at start: read it through once.
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    {
        std::lock_guard lock(cacheMutex_);
        if (auto value = cached()) {
            return *value; // another thread read it in the meantime
        }
    }
    const std::optional<Outcome> outcome = run({ Operation::read, key, {} });
    const std::optional<Read> known = outcome ? knownRead(*outcome) : std::nullopt;
    if (!known) {
        return Read::unknown(); // not cached: the next read asks again
    }
    std::lock_guard lock(cacheMutex_);
    cache_.insert(key, known->value());
    return *known;
}

void SecretServiceKeychain::whenReadable(const QStringList& keys, std::function<void()> ready) const
{
    std::vector<Pending> outstanding;
    {
        std::lock_guard lock(cacheMutex_);
        for (const QString& key : keys) {
            const auto found = preload_.constFind(key);
            if (!cache_.contains(key) && found != preload_.constEnd() && !answered(*found)) {
                outstanding.push_back(*found);
            }
        }
    }
    if (outstanding.empty()) {
        MainQueue::asyncOrNow(std::move(ready));
        return;
    }
    MainQueue::asyncOrNow(
        [waiters = waiters_, outstanding = std::move(outstanding), ready = std::move(ready)]() mutable {
            waiters->add(std::move(outstanding), std::move(ready));
        });
}

bool SecretServiceKeychain::set(const QString& key, const QString& value)
{
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    const std::optional<Outcome> outcome = run({ Operation::write, key, value });
    if (!outcome || !outcome->succeeded) {
        return false;
    }
    std::lock_guard lock(cacheMutex_);
    cache_.insert(key, value);
    preload_.remove(key);
    return true;
}

void SecretServiceKeychain::store(const QString& key, const QString& value)
{
    // Under the operation lock, so that the worker writes in the order the cache changed.
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    {
        std::lock_guard lock(cacheMutex_);
        cache_.insert(key, value);
        preload_.remove(key);
    }
    start({ Request { Operation::write, key, value, true } });
}

bool SecretServiceKeychain::remove(const QString& key)
{
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    const std::optional<Outcome> outcome = run({ Operation::remove, key, {} });
    // Removing an item that is not there leaves the wanted state: no item.
    if (!outcome || (!outcome->succeeded && !outcome->notFound)) {
        return false;
    }
    std::lock_guard lock(cacheMutex_);
    cache_.insert(key, std::nullopt);
    preload_.remove(key);
    return true;
}

std::optional<SecretServiceKeychain::Outcome> SecretServiceKeychain::run(const Request& request) const
{
    {
        std::lock_guard lock(cacheMutex_);
        if (stalled_) {
            if (!answered(*stalled_)) {
                noteNoAnswer(request.operation, request.key);
                return std::nullopt;
            }
            stalled_.reset();
        }
    }
    std::optional<Outcome> outcome = await(start({ request }).front(),
                                           std::chrono::steady_clock::now() + answerTimeout_);
    std::lock_guard lock(cacheMutex_);
    if (outcome) {
        noteOutcome(*outcome, request.operation, request.key);
    } else {
        noteNoAnswer(request.operation, request.key);
    }
    return outcome;
}

std::optional<SecretServiceKeychain::Outcome>
SecretServiceKeychain::await(const Pending& pending, std::chrono::steady_clock::time_point deadline) const
{
    if (pending.wait_until(deadline) == std::future_status::ready) {
        try {
            return pending.get();
        } catch (const std::future_error&) {
            // The worker dropped the request unanswered (it stops with the application): as
            // good as no answer, and no stall to wait out.
            return std::nullopt;
        }
    }
    std::lock_guard lock(cacheMutex_);
    stalled_ = pending;
    return std::nullopt;
}

std::optional<Keychain::Read> SecretServiceKeychain::knownRead(const Outcome& outcome)
{
    if (outcome.succeeded) {
        return Read::found(outcome.text);
    }
    if (outcome.notFound) {
        return Read::absent();
    }
    return std::nullopt;
}

void SecretServiceKeychain::noteOutcome(const Outcome& outcome, Operation operation, const QString& key) const
{
    if (outcome.succeeded || (outcome.notFound && operation != Operation::write)) {
        outageLogged_ = false; // the secret service answers: a later outage is logged again
        return;
    }
    if (outageLogged_) {
        return;
    }
    outageLogged_ = true;
    qWarning("The secret service is unavailable to the keychain (%s the item \"%s\" failed: %s); items are unknown "
             "until it answers",
             actionName(int(operation)), qUtf8Printable(key), qUtf8Printable(outcome.error));
}

void SecretServiceKeychain::noteNoAnswer(Operation operation, const QString& key) const
{
    Outcome silence;
    silence.error = QStringLiteral("no answer in time");
    noteOutcome(silence, operation, key);
}

std::vector<SecretServiceKeychain::Pending> SecretServiceKeychain::start(const std::vector<Request>& requests,
                                                                         std::function<void()> answered) const
{
    std::vector<std::shared_ptr<std::promise<Outcome>>> promises;
    std::vector<Pending> pending;
    for (size_t i = 0; i < requests.size(); ++i) {
        promises.push_back(std::make_shared<std::promise<Outcome>>());
        pending.push_back(promises.back()->get_future().share());
    }
    if (requests.empty()) {
        return pending;
    }
    SecretServiceWorker& worker = SecretServiceWorker::instance();
    for (const Request& request : requests) {
        if (request.background) {
            worker.backgroundStarted();
        }
    }
    QObject* agent = worker.agent();
    const QString service = serviceName_;
    const bool queued = QMetaObject::invokeMethod(
        agent,
        [agent, service, requests, promises, answered] {
            for (size_t i = 0; i < requests.size(); ++i) {
                const Request& request = requests[i];
                QKeychain::Job* job = nullptr;
                switch (request.operation) {
                case Operation::read: job = new QKeychain::ReadPasswordJob(service, agent); break;
                case Operation::write: {
                    auto* write = new QKeychain::WritePasswordJob(service, agent);
                    write->setTextData(request.value);
                    job = write;
                    break;
                }
                case Operation::remove: job = new QKeychain::DeletePasswordJob(service, agent); break;
                }
                // Never store an item in a plain settings file when no secret service is there.
                job->setInsecureFallback(false);
                job->setAutoDelete(true);
                job->setKey(request.key);
                QObject::connect(job, &QKeychain::Job::finished, agent,
                                 [promise = promises[i], background = request.background, key = request.key,
                                  answered](QKeychain::Job* finished) {
                                     Outcome outcome;
                                     outcome.succeeded = finished->error() == QKeychain::NoError;
                                     outcome.notFound = finished->error() == QKeychain::EntryNotFound;
                                     outcome.error = finished->errorString();
                                     if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished);
                                         read && outcome.succeeded) {
                                         outcome.text = read->textData();
                                     }
                                     if (background) {
                                         finishBackgroundWrite(key, outcome.succeeded, outcome.error);
                                     }
                                     promise->set_value(std::move(outcome));
                                     if (answered) {
                                         answered();
                                     }
                                 });
                // qtkeychain runs its jobs one after the other, in the order they were started.
                job->start();
            }
        },
        Qt::QueuedConnection);
    if (!queued) {
        for (size_t i = 0; i < promises.size(); ++i) {
            Outcome refused;
            refused.error = QStringLiteral("the keychain worker is not running");
            if (requests[i].background) {
                finishBackgroundWrite(requests[i].key, false, refused.error);
            }
            promises[i]->set_value(std::move(refused));
        }
        if (answered) {
            answered();
        }
    }
    return pending;
}
