#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

// What a token reply carries: the access token, the user's role text and the price feed's
// public key.
struct TokenReply {
    QString token;
    QString status;
    QString publicKey;

    // Reads a parsed token reply. The reply must be an object with "access_token", "role" and
    // "publicKey" as texts; otherwise there is no reply (and nothing else happens). When the
    // reply's "resetEmail" is a text that reads as true, the stored credentials are cleared
    // before the reply is handed on; a Boolean or number there counts as not set.
    static std::optional<TokenReply> parse(const QJsonValue& reply);

    // The common text-to-Boolean reading: after leading white space and an optional sign
    // followed by zeros, a first character "Y", "y", "T", "t" or a digit 1 to 9 means true;
    // anything else false.
    static bool textBoolValue(QStringView text);

    friend bool operator==(const TokenReply&, const TokenReply&) = default;
};
