#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Text items kept in the system's secret store (credentials, keys, device identity).
//
// Reads are synchronous, served from an in-memory cache that is loaded at start. A read tells an
// item that is not there (absent) from one whose value cannot be known now: the secret store did
// not answer in time, its collection is locked, or there is none (unknown). Code that would
// replace or delete an item on its absence asks read() and leaves an unknown item alone; get()
// serves callers to whom both mean "no value". Writes and removals go through to the secret
// store; the cache changes only when they succeed. A failing write or removal is not reported
// to the caller beyond its result: the previous value stays. Nothing is ever written in the
// clear. Safe to use from any thread.
class Keychain
{
public:
    // What a read found out about one item.
    class Read
    {
    public:
        static Read found(QString value) { return Read(std::move(value)); }
        static Read absent() { return Read(Status::absent); }
        static Read unknown() { return Read(Status::unknown); }

        // Whether the secret store answered: the item has a value or is known not to exist.
        bool isKnown() const { return status_ != Status::unknown; }
        bool isAbsent() const { return status_ == Status::absent; }
        // The value when the item was found; nothing when it is absent or unknown.
        const std::optional<QString>& value() const { return value_; }

    private:
        enum class Status { found, absent, unknown };
        explicit Read(Status status)
            : status_(status)
        {
        }
        explicit Read(QString value)
            : status_(Status::found)
            , value_(std::move(value))
        {
        }

        Status status_;
        std::optional<QString> value_;
    };

    virtual ~Keychain() = default;

    virtual Read read(const QString& key) const = 0;
    // The item's value; nothing both when it is absent and when it is unknown (read() tells which).
    std::optional<QString> get(const QString& key) const { return read(key).value(); }
    // Returns whether the item was stored (callers following the platform's rules ignore it).
    virtual bool set(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;
    // Stores the item without waiting for the store to answer, for callers that do not look at
    // the outcome: reads in this process give the value at once, and the store writes it after
    // every operation begun before. This one waits, as set() does.
    virtual void store(const QString& key, const QString& value) { set(key, value); }
    // Calls `ready` on the main thread once reading the keys no longer waits for the secret
    // store (it has answered for them, or the time it is given to answer has run out): at once,
    // from inside the call, when that is already so and the caller is the main thread; otherwise
    // on a later pass of the main thread's event loop. Callers waiting for the same keys are
    // called in the order they asked. A keychain that never waits to read calls at once.
    virtual void whenReadable(const QStringList& keys, std::function<void()> ready) const;

    // The process-wide keychain. Until one is installed, an in-memory keychain is used.
    static Keychain& shared();
    // The same, held: stays valid while another keychain is installed.
    static std::shared_ptr<Keychain> sharedPointer();
    static void setShared(std::shared_ptr<Keychain> keychain);

    // The items loaded into the cache at start, in the order the start-up needs them.
    static QStringList knownKeys();
};
