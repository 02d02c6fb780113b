#include "CryptoDTO.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<CryptoDTO> CryptoDTO::decode(const QJsonValue& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    CryptoDTO record;
    record.id = reader.required<qint64>(QLatin1StringView("Id"));
    record.name = reader.optional<QString>(QLatin1StringView("Name"));
    record.title = reader.optional<QString>(QLatin1StringView("Title"));
    record.valor = reader.optional<QString>(QLatin1StringView("Valor"));
    record.ticker = reader.optional<QString>(QLatin1StringView("Ticker"));
    record.priceDateTime = reader.required<QDateTime>(QLatin1StringView("PriceDateTime"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    record.lastTraded = reader.required<double>(QLatin1StringView("LastTraded"));
    record.precision = reader.required<qint64>(QLatin1StringView("Precision"));
    return reader.finish(std::move(record));
}
