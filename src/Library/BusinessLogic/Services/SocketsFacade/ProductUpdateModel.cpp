#include "ProductUpdateModel.h"

#include "UpdateFieldReader.h"

#include <QJsonValue>

namespace {

void putOptional(QJsonObject& json, const QString& key, const std::optional<double>& value)
{
    if (value) {
        json.insert(key, *value);
    }
}

void putOptional(QJsonObject& json, const QString& key, const std::optional<QString>& value)
{
    if (value) {
        json.insert(key, *value);
    }
}

void putOptional(QJsonObject& json, const QString& key, const std::optional<QDateTime>& value)
{
    if (value) {
        json.insert(key, UpdateFieldReader::secondsSince1970(*value));
    }
}

} // namespace

std::variant<ProductUpdateModel, ErrorBuilder> ProductUpdateModel::decode(const QJsonObject& json)
{
    UpdateFieldReader r(json);
    ProductUpdateModel m;
    m.id = r.integer(QStringLiteral("Id"));
    m.valor = r.text(QStringLiteral("Valor"));
    m.priceAsk = r.number(QStringLiteral("PriceAsk"));
    m.priceBid = r.number(QStringLiteral("PriceBid"));
    m.priceAskVolume = r.number(QStringLiteral("PriceAskVolume"));
    m.priceBidVolume = r.number(QStringLiteral("PriceBidVolume"));
    m.priceSettled = r.number(QStringLiteral("PriceSettled"));
    m.priceChangePct = r.number(QStringLiteral("PriceChangePct"));
    m.priceChangeAbs = r.number(QStringLiteral("PriceChangeAbs"));
    m.priceUpdate = r.optionalDate(QStringLiteral("PriceDateTime"));
    m.priceCurrency = r.optionalText(QStringLiteral("PriceCurrency"));
    m.distanceToStrikePct = r.number(QStringLiteral("DistanceToStrikePct"));
    m.impliedVolatility = r.number(QStringLiteral("ImpliedVolatility"));
    m.lastTraded = r.number(QStringLiteral("LastTraded"));
    m.gearing = r.number(QStringLiteral("Gearing"));
    m.leverage = r.number(QStringLiteral("Leverage"));
    m.open = r.number(QStringLiteral("Open"));
    m.title = r.optionalText(QStringLiteral("Title"));
    m.tradedVolume = r.optionalNumber(QStringLiteral("TradedVolume"));
    m.delta = r.optionalNumber(QStringLiteral("Delta"));
    m.minLastTraded = r.optionalNumber(QStringLiteral("MinLastTraded"));
    m.maxLastTraded = r.optionalNumber(QStringLiteral("MaxLastTraded"));
    m.distanceToStopLossLevel = r.optionalNumber(QStringLiteral("DistanceToStopLossLevel"));
    m.priceBidMaxYear = r.optionalNumber(QStringLiteral("PriceBidMaxYear"));
    m.priceBidMaxYearDate = r.optionalDate(QStringLiteral("PriceBidMaxYearDate"));
    m.priceBidMinYear = r.optionalNumber(QStringLiteral("PriceBidMinYear"));
    m.priceBidMinYearDate = r.optionalDate(QStringLiteral("PriceBidMinYearDate"));
    m.ytdPerformance = r.optionalNumber(QStringLiteral("YTDPerformance"));
    if (r.error()) {
        return *r.error();
    }
    return m;
}

QJsonObject ProductUpdateModel::encode() const
{
    QJsonObject json;
    json.insert(QStringLiteral("Id"), id);
    json.insert(QStringLiteral("Valor"), valor);
    json.insert(QStringLiteral("PriceAsk"), priceAsk);
    json.insert(QStringLiteral("PriceBid"), priceBid);
    json.insert(QStringLiteral("PriceAskVolume"), priceAskVolume);
    json.insert(QStringLiteral("PriceBidVolume"), priceBidVolume);
    json.insert(QStringLiteral("PriceSettled"), priceSettled);
    json.insert(QStringLiteral("PriceChangePct"), priceChangePct);
    json.insert(QStringLiteral("PriceChangeAbs"), priceChangeAbs);
    putOptional(json, QStringLiteral("PriceDateTime"), priceUpdate);
    putOptional(json, QStringLiteral("PriceCurrency"), priceCurrency);
    json.insert(QStringLiteral("DistanceToStrikePct"), distanceToStrikePct);
    json.insert(QStringLiteral("ImpliedVolatility"), impliedVolatility);
    json.insert(QStringLiteral("LastTraded"), lastTraded);
    json.insert(QStringLiteral("Gearing"), gearing);
    json.insert(QStringLiteral("Leverage"), leverage);
    json.insert(QStringLiteral("Open"), open);
    putOptional(json, QStringLiteral("Title"), title);
    putOptional(json, QStringLiteral("TradedVolume"), tradedVolume);
    putOptional(json, QStringLiteral("Delta"), delta);
    putOptional(json, QStringLiteral("MinLastTraded"), minLastTraded);
    putOptional(json, QStringLiteral("MaxLastTraded"), maxLastTraded);
    putOptional(json, QStringLiteral("DistanceToStopLossLevel"), distanceToStopLossLevel);
    putOptional(json, QStringLiteral("PriceBidMaxYear"), priceBidMaxYear);
    putOptional(json, QStringLiteral("PriceBidMaxYearDate"), priceBidMaxYearDate);
    putOptional(json, QStringLiteral("PriceBidMinYear"), priceBidMinYear);
    putOptional(json, QStringLiteral("PriceBidMinYearDate"), priceBidMinYearDate);
    putOptional(json, QStringLiteral("YTDPerformance"), ytdPerformance);
    return json;
}
