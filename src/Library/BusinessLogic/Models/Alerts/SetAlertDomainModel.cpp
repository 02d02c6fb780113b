/*
 * Reads one alert from JSON through a RecordReader and writes a list of alerts back as a JSON
 * array, using the same four keys in both directions.
 */
#include "SetAlertDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <QJsonObject>

#include <utility>

Decoded<SetAlertDomainModel> SetAlertDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    SetAlertDomainModel record;
    record.id = reader.identifier(QLatin1StringView("Id"));
    record.productId = reader.identifier(QLatin1StringView("ProductId"));
    record.criterion = reader.required<QString>(QLatin1StringView("Criterion"));
    // A threshold that falls back to 0 here looks like a real 0 afterwards, and saveBody writes it
    // out as 0.
    record.value = reader.lenient<double>(QLatin1StringView("Value")).value_or(0);
    return reader.finish(std::move(record));
}

QJsonArray SetAlertDomainModel::saveBody(const std::vector<SetAlertDomainModel>& alerts)
{
    // Stays an empty array when there are no alerts.
    QJsonArray body;
    for (const SetAlertDomainModel& alert : alerts) {
        body.append(QJsonObject {
            { QStringLiteral("Id"), alert.id },
            { QStringLiteral("ProductId"), alert.productId },
            { QStringLiteral("Criterion"), alert.criterion },
            { QStringLiteral("Value"), alert.value },
        });
    }
    return body;
}
