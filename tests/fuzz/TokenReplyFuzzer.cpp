// The token reply as the session handling reads it: the reply body parsed as the transport parses
// it, then read into the token, the role and the feed key. A reply whose "resetEmail" is a text
// that reads as true clears the stored credentials; nothing else touches the keychain, and a
// reply that is not read changes nothing.

#include "FuzzEnvironment.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Network/Session/TokenReply.h"
#include "Platform/Core/InMemoryKeychain.h"

#include <QHash>
#include <QJsonObject>

#include <memory>

namespace {

const QHash<QString, QString> storedItems = {
    { QString::fromLatin1(StoredSettings::kUserTokenKey), QStringLiteral("stored-token") },
    { QString::fromLatin1(StoredSettings::kUserEmailKey), QStringLiteral("client@example.com") },
    { QString::fromLatin1(StoredSettings::kPhoneKey), QStringLiteral("+41000000000") },
    { QString::fromLatin1(StoredSettings::kSocketsPublicKeyKey), QStringLiteral("feed-key") },
    { QString::fromLatin1(StoredSettings::kFirebaseTokenKey), QStringLiteral("device-token") },
};

QHash<QString, QString> itemsOf(const Keychain& keychain)
{
    QHash<QString, QString> items;
    for (auto it = storedItems.cbegin(); it != storedItems.cend(); ++it) {
        if (const auto value = keychain.get(it.key())) {
            items.insert(it.key(), *value);
        }
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QJsonValue> body = NativeJSONMapper::replyBody(FuzzEnvironment::bytes(data, size));
    if (!body) {
        return 0; // the transport hands on only an object or a list
    }
    const QJsonValue& reply = *body;

    auto keychain = std::make_shared<InMemoryKeychain>(storedItems);
    Keychain::setShared(keychain);
    const std::optional<TokenReply> parsed = TokenReply::parse(reply);

    const QJsonObject object = reply.toObject();
    const bool complete = reply.isObject() && object.value(QStringLiteral("access_token")).isString()
        && object.value(QStringLiteral("role")).isString() && object.value(QStringLiteral("publicKey")).isString();
    FuzzEnvironment::check(parsed.has_value() == complete, "read unlike its three texts say");

    QHash<QString, QString> expected = storedItems;
    if (parsed) {
        FuzzEnvironment::check(parsed->token == object.value(QStringLiteral("access_token")).toString(),
                               "the token differs");
        FuzzEnvironment::check(parsed->status == object.value(QStringLiteral("role")).toString(), "the role differs");
        FuzzEnvironment::check(parsed->publicKey == object.value(QStringLiteral("publicKey")).toString(),
                               "the key differs");
        const QJsonValue reset = object.value(QStringLiteral("resetEmail"));
        if (reset.isString() && TokenReply::textBoolValue(reset.toString())) {
            expected.remove(QString::fromLatin1(StoredSettings::kUserTokenKey));
            expected.remove(QString::fromLatin1(StoredSettings::kUserEmailKey));
            expected.remove(QString::fromLatin1(StoredSettings::kPhoneKey));
        }
    }
    FuzzEnvironment::check(itemsOf(*keychain) == expected, "the keychain changed otherwise than the reply asks");
    FuzzEnvironment::endInput();
    return 0;
}
