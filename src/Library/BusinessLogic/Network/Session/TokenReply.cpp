/*
 * Turns a token reply's JSON into a typed value, or none when a required text is missing. Parsing
 * has a side effect: a true "resetEmail" clears the stored credentials, so a caller must store the
 * new token after parsing, not before.
 */
#include "Library/BusinessLogic/Network/Session/TokenReply.h"

#include "Library/BusinessLogic/Network/Session/StoredSettings.h"

#include <QJsonObject>

std::optional<TokenReply> TokenReply::parse(const QJsonValue& reply)
{
    if (!reply.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = reply.toObject();
    const QJsonValue token = object.value(QStringLiteral("access_token"));
    const QJsonValue role = object.value(QStringLiteral("role"));
    const QJsonValue publicKey = object.value(QStringLiteral("publicKey"));
    // Tested before "resetEmail", so an unusable reply leaves the credentials alone. Empty texts
    // pass.
    if (!token.isString() || !role.isString() || !publicKey.isString()) {
        return std::nullopt;
    }
    const QJsonValue resetEmail = object.value(QStringLiteral("resetEmail"));
    if (resetEmail.isString() && textBoolValue(resetEmail.toString())) {
        StoredSettings::clearCredentials();
    }
    return TokenReply { token.toString(), role.toString(), publicKey.toString() };
}

bool TokenReply::textBoolValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t' || text[i].category() == QChar::Separator_Space)) {
        ++i;
    }
    // At most one sign is skipped: "-01" reaches the 1 and is true, "+-1" stops at the second sign
    // and is false.
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    while (i < size && text[i] == u'0') {
        ++i;
    }
    // Nothing is left of an empty text, of blanks or of "000".
    if (i >= size) {
        return false;
    }
    const QChar first = text[i];
    return first == u'Y' || first == u'y' || first == u'T' || first == u't' || (first >= u'1' && first <= u'9');
}
