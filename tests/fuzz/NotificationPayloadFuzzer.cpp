// The push payload as the notification handling receives it: a dictionary (here read from JSON
// text), decoded into a notification record by a mapper with the platform's default date setting.
// A payload decodes exactly when "ProductId" is a text and "ProductTypeId" one of the known text
// codes; the record then holds them unchanged.

#include "FuzzEnvironment.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "notification payload: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(FuzzEnvironment::bytes(data, size), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return 0; // a payload is always a dictionary
    }
    const QJsonObject payload = document.object();

    const NativeJSONMapper mapper { JSONDecoder() };
    const Mapped<NotificationDomainModel> notification = mapper.map<NotificationDomainModel>(QJsonValue(payload));

    const QJsonValue productId = payload.value(QStringLiteral("ProductId"));
    const QJsonValue typeCode = payload.value(QStringLiteral("ProductTypeId"));
    const auto type = typeCode.isString()
        ? NotificationDomainModel::productTypeFromRawValue(typeCode.toString())
        : std::nullopt;
    const bool decodes = productId.isString() && type.has_value();
    check(notification.hasValue() == decodes, "decodes unlike its two members say");
    if (notification.hasValue()) {
        check(notification.value().productId == productId.toString(), "the product differs from the payload's");
        check(notification.value().productType == *type, "the kind differs from the payload's code");
        check(NotificationDomainModel::rawValue(*type) == typeCode.toString(), "the kind's code is not the payload's");
    }
    return 0;
}
