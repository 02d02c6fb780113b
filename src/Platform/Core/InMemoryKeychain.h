#pragma once

#include "Platform/Core/Keychain.h"

#include <QHash>

#include <mutex>

// A keychain that keeps its items in memory only: for unit tests, and the process-wide keychain
// until the application installs the real one. It can be told to fail every write and removal,
// or to be unavailable as a secret store that does not answer (reads unknown, writes and
// removals fail), so that callers' handling of a failing keychain can be tested.
class InMemoryKeychain : public Keychain
{
public:
    InMemoryKeychain() = default;
    explicit InMemoryKeychain(QHash<QString, QString> items);

    Read read(const QString& key) const override;
    bool set(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

    // While set, writes and removals fail and leave the items unchanged.
    void setFailing(bool failing);
    // While set, reads are unknown and writes and removals fail; the items stay as they are.
    void setUnavailable(bool unavailable);

private:
    mutable std::mutex mutex_;
    QHash<QString, QString> items_;
    bool failing_ = false;
    bool unavailable_ = false;
};
