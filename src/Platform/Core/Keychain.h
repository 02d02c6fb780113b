#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Text items kept in the system's secret store (credentials, keys, device identity).
//
// Reads are synchronous, served from an in-memory cache that is loaded at start. Writes and
// removals go through to the secret store; the cache changes only when they succeed. A failing
// write or removal is not reported to the caller: it is logged and the previous value stays.
// Nothing is ever written in the clear. Safe to use from any thread.
class Keychain
{
public:
    virtual ~Keychain() = default;

    virtual std::optional<QString> get(const QString& key) const = 0;
    // Returns whether the item was stored (callers following the platform's rules ignore it).
    virtual bool set(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;

    // The process-wide keychain. Until one is installed, an in-memory keychain is used.
    static Keychain& shared();
    // The same, held: stays valid while another keychain is installed.
    static std::shared_ptr<Keychain> sharedPointer();
    static void setShared(std::shared_ptr<Keychain> keychain);

    // The items loaded into the cache at start.
    static QStringList knownKeys();
};
