// The push payload as the notification handling receives it: a dictionary (here read from JSON
// text), decoded into a notification record by a mapper with the platform's default date setting.
// A payload decodes exactly when "ProductId" is a text and "ProductTypeId" one of the known text
// codes; the record then holds them unchanged.

#include "FuzzEnvironment.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"

#include <QJsonObject>


extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QJsonValue> json = FuzzEnvironment::transportBody(FuzzEnvironment::bytes(data, size));
    if (!json || !json->isObject()) {
        return 0; // a payload is always a dictionary
    }
    const QJsonObject payload = json->toObject();

    const NativeJSONMapper mapper { JSONDecoder() };
    const Mapped<NotificationDomainModel> notification = mapper.map<NotificationDomainModel>(QJsonValue(payload));

    const QJsonValue productId = payload.value(QStringLiteral("ProductId"));
    const QJsonValue typeCode = payload.value(QStringLiteral("ProductTypeId"));
    const auto type = typeCode.isString()
        ? NotificationDomainModel::productTypeFromRawValue(typeCode.toString())
        : std::nullopt;
    const bool decodes = productId.isString() && type.has_value();
    FuzzEnvironment::check(notification.hasValue() == decodes, "decodes unlike its two members say");
    if (notification.hasValue()) {
        FuzzEnvironment::check(notification.value().productId == productId.toString(), "the product differs from the payload's");
        FuzzEnvironment::check(notification.value().productType == *type, "the kind differs from the payload's code");
        FuzzEnvironment::check(NotificationDomainModel::rawValue(*type) == typeCode.toString(), "the kind's code is not the payload's");
    }
    FuzzEnvironment::endInput();
    return 0;
}
