/*
 * Converts a candle update between JSON and the record. Both decode overloads build an
 * UpdateFieldReader over the same key table and share readFields, so they cannot drift apart in
 * keys or field types. Fields are addressed by their position in kKeys, and encode writes the same
 * key names back.
 */
#include "CandlestickUpdateModel.h"

#include "UpdateFieldReader.h"

#include <array>

namespace {

// The wire keys in the order of the record's fields.
constexpr std::array kKeys = {
    QByteArrayView("ProductId"),     QByteArrayView("Title"),      QByteArrayView("LastTraded"),
    QByteArrayView("Low"),           QByteArrayView("High"),       QByteArrayView("Open"),
    QByteArrayView("Last"),          QByteArrayView("Increasing"), QByteArrayView("PriceChangePct"),
    QByteArrayView("PriceCurrency"),
};

// The reader of a parsed object keeps at most kMaxKeys values.
static_assert(kKeys.size() <= UpdateFieldReader::kMaxKeys);

// Built on the first call and shared by every later decode.
const UpdateFieldReader::KeyTable& keyTable()
{
    static const UpdateFieldReader::KeyTable table(kKeys);
    return table;
}

// The record's fields, read by either reader (the same keys, the same rules).
template<typename Reader>
CandlestickUpdateModel readFields(Reader& r)
{
    // Each index is a position in kKeys, so 3 reads "Low" and 9 reads "PriceCurrency"; reordering
    // the keys without these numbers would mix up fields.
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
    return m;
}

} // namespace

std::variant<CandlestickUpdateModel, ErrorBuilder> CandlestickUpdateModel::decode(const QJsonObject& json)
{
    UpdateFieldReader r(json, keyTable());
    CandlestickUpdateModel m = readFields(r);
    // Checked once, after all the fields are read; on an error the partly filled record is
    // dropped.
    if (r.error()) {
        return *r.error();
    }
    return m;
}

std::variant<CandlestickUpdateModel, ErrorBuilder> CandlestickUpdateModel::decode(const JsonView& object)
{
    UpdateFieldReader r(object, keyTable());
    CandlestickUpdateModel m = readFields(r);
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
    // An absent currency is left out of the object, not written as null.
    if (priceCurrency) {
        json.insert(QStringLiteral("PriceCurrency"), *priceCurrency);
    }
    return json;
}
