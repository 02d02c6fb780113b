#pragma once

#include <QString>

// Told by the push-messaging client about the device token under which this installation
// receives notifications.
class PushMessagingDelegate
{
public:
    virtual ~PushMessagingDelegate() = default;

    // The client has a device token (at every start, and whenever it changes). The argument is
    // the token the client announces; the client's current token is read from the client.
    virtual void messagingDidReceiveRegistrationToken(const QString& token) = 0;
};
