#include "Platform/Core/SecretServiceKeychain.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <chrono>

namespace {

// How long a caller waits for the secret service. It answers in milliseconds; a locked
// collection may instead wait for an unlock prompt that never comes on a headless machine.
constexpr std::chrono::seconds kAnswerTimeout { 20 };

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
        thread_.quit();
        thread_.wait();
        delete agent_; // the thread has stopped, so its objects can be deleted from here
    }

    QObject* agent() const { return agent_; }
    // Held for the whole of one operation: one job at a time, and the caches follow the order
    // in which the operations were made.
    std::mutex& operationMutex() { return operationMutex_; }

private:
    SecretServiceWorker()
        : agent_(new QObject)
    {
        thread_.setObjectName(QStringLiteral("keychain"));
        agent_->moveToThread(&thread_);
        thread_.start();
    }

    QThread thread_;
    QObject* agent_;
    std::mutex operationMutex_;
};

} // namespace

struct SecretServiceKeychain::Outcome {
    bool succeeded = false;
    bool notFound = false;
    QString text;
    QString error;
};

QString SecretServiceKeychain::defaultServiceName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("PrivateBankMarkets") : name;
}

SecretServiceKeychain::SecretServiceKeychain(const QString& serviceName, const QStringList& preloadKeys)
    : serviceName_(serviceName)
{
    for (const QString& key : preloadKeys) {
        std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
        const Outcome outcome = await(start(Operation::read, key), Operation::read, key);
        std::lock_guard lock(cacheMutex_);
        // An item that cannot be read (no secret service) reads as absent for this process.
        cache_.insert(key, outcome.succeeded ? std::optional<QString>(outcome.text) : std::nullopt);
    }
}

SecretServiceKeychain::~SecretServiceKeychain() = default;

std::optional<QString> SecretServiceKeychain::get(const QString& key) const
{
    const auto cached = [this, &key]() -> std::optional<std::optional<QString>> {
        std::lock_guard lock(cacheMutex_);
        const auto found = cache_.constFind(key);
        if (found == cache_.constEnd()) {
            return std::nullopt;
        }
        return *found;
    };
    if (auto value = cached()) {
        return *value;
    }
    // Not loaded at start: read it through once.
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    if (auto value = cached()) {
        return *value; // another thread read it in the meantime
    }
    const Outcome outcome = await(start(Operation::read, key), Operation::read, key);
    if (!outcome.succeeded && !outcome.notFound) {
        return std::nullopt; // not cached: the next read asks again
    }
    std::optional<QString> value;
    if (outcome.succeeded) {
        value = outcome.text;
    }
    std::lock_guard lock(cacheMutex_);
    cache_.insert(key, value);
    return value;
}

bool SecretServiceKeychain::set(const QString& key, const QString& value)
{
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    const Outcome outcome = await(start(Operation::write, key, value), Operation::write, key);
    if (!outcome.succeeded) {
        return false;
    }
    std::lock_guard lock(cacheMutex_);
    cache_.insert(key, value);
    return true;
}

bool SecretServiceKeychain::remove(const QString& key)
{
    std::lock_guard operations(SecretServiceWorker::instance().operationMutex());
    const Outcome outcome = await(start(Operation::remove, key), Operation::remove, key);
    // Removing an item that is not there leaves the wanted state: no item.
    if (!outcome.succeeded && !outcome.notFound) {
        return false;
    }
    std::lock_guard lock(cacheMutex_);
    cache_.insert(key, std::nullopt);
    return true;
}

std::shared_future<SecretServiceKeychain::Outcome> SecretServiceKeychain::start(Operation operation, const QString& key,
                                                                                const QString& value) const
{
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::shared_future<Outcome> future = promise->get_future().share();
    QObject* agent = SecretServiceWorker::instance().agent();
    const QString service = serviceName_;
    const bool queued = QMetaObject::invokeMethod(
        agent,
        [agent, service, operation, key, value, promise] {
            QKeychain::Job* job = nullptr;
            switch (operation) {
            case Operation::read: job = new QKeychain::ReadPasswordJob(service, agent); break;
            case Operation::write: {
                auto* write = new QKeychain::WritePasswordJob(service, agent);
                write->setTextData(value);
                job = write;
                break;
            }
            case Operation::remove: job = new QKeychain::DeletePasswordJob(service, agent); break;
            }
            // Never store an item in a plain settings file when no secret service is there.
            job->setInsecureFallback(false);
            job->setAutoDelete(true);
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, agent, [promise](QKeychain::Job* finished) {
                Outcome outcome;
                outcome.succeeded = finished->error() == QKeychain::NoError;
                outcome.notFound = finished->error() == QKeychain::EntryNotFound;
                outcome.error = finished->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished); read && outcome.succeeded) {
                    outcome.text = read->textData();
                }
                promise->set_value(std::move(outcome));
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!queued) {
        Outcome refused;
        refused.error = QStringLiteral("the keychain worker is not running");
        promise->set_value(std::move(refused));
    }
    return future;
}

SecretServiceKeychain::Outcome SecretServiceKeychain::await(const std::shared_future<Outcome>& pending,
                                                            Operation operation, const QString& key) const
{
    Outcome outcome;
    if (pending.wait_for(kAnswerTimeout) == std::future_status::ready) {
        outcome = pending.get();
    } else {
        outcome.error = QStringLiteral("the secret service did not answer in time");
    }
    if (!outcome.succeeded && !(outcome.notFound && operation != Operation::write)) {
        const char* action = operation == Operation::read ? "reading"
            : operation == Operation::write               ? "writing"
                                                          : "removing";
        qWarning("Keychain: %s the item \"%s\" failed: %s", action, qUtf8Printable(key), qUtf8Printable(outcome.error));
    }
    return outcome;
}
