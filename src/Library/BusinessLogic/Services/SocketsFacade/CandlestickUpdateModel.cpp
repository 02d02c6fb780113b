#include "CandlestickUpdateModel.h"

#include "FlatJsonReader.h"
#include "UpdateFieldReader.h"

#include <array>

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

namespace {

// The wire keys in the order of the record's fields.
constexpr std::array kKeys = {
    QByteArrayView("ProductId"),     QByteArrayView("Title"),      QByteArrayView("LastTraded"),
    QByteArrayView("Low"),           QByteArrayView("High"),       QByteArrayView("Open"),
    QByteArrayView("Last"),          QByteArrayView("Increasing"), QByteArrayView("PriceChangePct"),
    QByteArrayView("PriceCurrency"),
};

} // namespace

std::optional<CandlestickUpdateModel> CandlestickUpdateModel::decodeFlat(QByteArrayView utf8)
{
    FlatJsonReader r(utf8, kKeys);
    CandlestickUpdateModel m;
    m.id = r.integer(0);
    m.title = r.text(1);
    m.lastTraded = r.number(2);
    m.low = r.number(3);
    m.high = r.number(4);
    m.open = r.number(5);
    m.last = r.number(6);
    m.increasing = r.boolean(7);
    m.priceChangePct = r.number(8);
    m.priceCurrency = r.optionalText(9);
    if (!r.ok()) {
        return std::nullopt;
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
