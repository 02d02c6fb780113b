#include "CandlestickUpdateModel.h"

#include "UpdateFieldReader.h"

std::variant<CandlestickUpdateModel, ErrorBuilder> CandlestickUpdateModel::decode(const QJsonObject& json)
{
    UpdateFieldReader r(json);
    CandlestickUpdateModel m;
    m.id = r.integer(QStringLiteral("ProductId"));
    m.title = r.text(QStringLiteral("Title"));
    m.lastTraded = r.number(QStringLiteral("LastTraded"));
    m.low = r.number(QStringLiteral("Low"));
    m.high = r.number(QStringLiteral("High"));
    m.open = r.number(QStringLiteral("Open"));
    m.last = r.number(QStringLiteral("Last"));
    m.increasing = r.boolean(QStringLiteral("Increasing"));
    m.priceChangePct = r.number(QStringLiteral("PriceChangePct"));
    m.priceCurrency = r.optionalText(QStringLiteral("PriceCurrency"));
    if (r.error()) {
        return *r.error();
    }
    return m;
}

QJsonObject CandlestickUpdateModel::encode() const
{
    QJsonObject json;
    json.insert(QStringLiteral("ProductId"), id);
    json.insert(QStringLiteral("Title"), title);
    json.insert(QStringLiteral("LastTraded"), lastTraded);
    json.insert(QStringLiteral("Low"), low);
    json.insert(QStringLiteral("High"), high);
    json.insert(QStringLiteral("Open"), open);
    json.insert(QStringLiteral("Last"), last);
    json.insert(QStringLiteral("Increasing"), increasing);
    json.insert(QStringLiteral("PriceChangePct"), priceChangePct);
    if (priceCurrency) {
        json.insert(QStringLiteral("PriceCurrency"), *priceCurrency);
    }
    return json;
}
