/*
 * Keeps the items in a hash under one mutex, which also guards the two failure switches, so a
 * switch changes between whole operations and not within one.
 */
#include "Platform/Core/InMemoryKeychain.h"

InMemoryKeychain::InMemoryKeychain(QHash<QString, QString> items)
    : items_(std::move(items))
{
}

Keychain::Read InMemoryKeychain::read(const QString& key) const
{
    std::lock_guard lock(mutex_);
    // Tested before the lookup, so even a stored key reads as unknown. The failing switch is not
    // consulted: reads go on working under it.
    if (unavailable_) {
        return Read::unknown();
    }
    const auto found = items_.constFind(key);
    if (found == items_.constEnd()) {
        return Read::absent();
    }
    return Read::found(*found);
}

bool InMemoryKeychain::set(const QString& key, const QString& value)
{
    std::lock_guard lock(mutex_);
    if (failing_ || unavailable_) {
        return false;
    }
    items_.insert(key, value);
    return true;
}

bool InMemoryKeychain::remove(const QString& key)
{
    std::lock_guard lock(mutex_);
    if (failing_ || unavailable_) {
        return false;
    }
    // Removing a key that is not stored also counts as success.
    items_.remove(key);
    return true;
}

void InMemoryKeychain::setFailing(bool failing)
{
    std::lock_guard lock(mutex_);
    failing_ = failing;
}

void InMemoryKeychain::setUnavailable(bool unavailable)
{
    std::lock_guard lock(mutex_);
    unavailable_ = unavailable;
}
