#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PushMessagingDelegate;

// The push-messaging client: configured once at start, it holds the device token under which
// this installation receives notifications, tells its delegate about it, and hands every
// received notification payload to the application. Main thread only.
class PushMessaging
{
public:
    using PayloadHandler = std::function<void(const QJsonObject& payload)>;

    virtual ~PushMessaging() = default;

    // The one configuration call, made before anything else is built.
    virtual void configure() = 0;

    // The delegate is not owned; it clears itself (setDelegate(nullptr)) before it goes away.
    virtual void setDelegate(PushMessagingDelegate* delegate) = 0;
    virtual PushMessagingDelegate* delegate() const = 0;

    // The current device token; none until configure() has learnt it (the delegate hears of it).
    virtual std::optional<QString> deviceToken() const = 0;

    // Receives every payload, on the main thread, in the application state in which it arrives.
    virtual void setPayloadHandler(PayloadHandler handler) = 0;
};
