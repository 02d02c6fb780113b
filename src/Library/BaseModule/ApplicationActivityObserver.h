/*
 * Declares an observer whose single stored connection lasts until it is replaced or the observer
 * is destroyed.
 */
#pragma once

#include "Library/BaseModule/AppActivityObserving.h"

#include <QMetaObject>

// Listens to the application's did-become-active signal for one owner.
class ApplicationActivityObserver : public AppActivityObserving
{
public:
    ApplicationActivityObserver() = default;
    ~ApplicationActivityObserver() override;
    // A copy would share the connection, and whichever object died first would disconnect the
    // other.
    ApplicationActivityObserver(const ApplicationActivityObserver&) = delete;
    ApplicationActivityObserver& operator=(const ApplicationActivityObserver&) = delete;

    void setOnDidBecomeActive(std::function<void()> block) override;

private:
    QMetaObject::Connection connection_;
};
