#pragma once

#include "Library/BusinessLogic/Network/Base/TokenRenewal.h"
#include "Library/BusinessLogic/Network/Session/TokenReply.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

#include <functional>
#include <optional>

class UserTransportService;

// Keeps the access token fresh: at most one renewal is in flight, and every caller that asks
// while it runs joins it and is told the same outcome. Also registers a new push-messaging
// device token with the service. Type-level only; never instantiated.
//
// The renewal state belongs to the main thread: calls from other threads are posted to it.
class AuthorizationHandler
{
public:
    AuthorizationHandler() = delete;

    // One renewal outcome: success carrying the new token, or failure carrying an error.
    using Outcome = TokenRenewal::Outcome;
    using Completion = TokenRenewal::Completion;

    // Starts a renewal or joins the one in flight. Every given completion is called exactly
    // once, on the main thread, with the outcome of the token request it joined.
    static void refreshToken(Completion completion = {});

    // Sends the device token to the service unless it is the one already registered, and stores
    // what a usable reply carries. Reports nothing; a failure is dropped silently.
    static void registerDeviceToken(const QString& deviceToken);

    // The renewal's reply handler and its fan-out (internal steps, public for the transport's
    // tests of the renewal order).
    static void completeAll(const QString& token, const std::optional<ErrorBuilder>& error, bool isError);

    // Whether a renewal is in flight (tests).
    static bool isRefreshing();

private:
    static void startRefresh(Completion completion);
    static void sendRefresh();
    static void handleRefreshReply(const std::optional<TokenReply>& reply);
    static UserTransportService& transportService();
};
