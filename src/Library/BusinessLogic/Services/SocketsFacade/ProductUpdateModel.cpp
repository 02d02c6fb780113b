/*
 * Converts one price update between its JSON object and the record, in both directions. Both
 * decode overloads set up a reader over the same key table, run readFields and then ask the reader
 * for an error, so the two JSON sources follow one path. Fields are addressed by their position in
 * kKeys, which ties that array to the numbers in readFields, while encode spells the keys out
 * again. A new field therefore has to be added to the record, kKeys, readFields and encode
 * together.
 */
#include "ProductUpdateModel.h"

#include "UpdateFieldReader.h"

#include <QJsonValue>

#include <array>

namespace {

// Leaves the key out, rather than writing null, when there is no value. The test is on the
// optional and not on the number, so a present 0.0 is still written.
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

namespace {

// The wire keys in the order of the record's fields.
constexpr std::array kKeys = {
    QByteArrayView("Id"),
    QByteArrayView("Valor"),
    QByteArrayView("PriceAsk"),
    QByteArrayView("PriceBid"),
    QByteArrayView("PriceAskVolume"),
    QByteArrayView("PriceBidVolume"),
    QByteArrayView("PriceSettled"),
    QByteArrayView("PriceChangePct"),
    QByteArrayView("PriceChangeAbs"),
    QByteArrayView("PriceDateTime"),
    QByteArrayView("PriceCurrency"),
    QByteArrayView("DistanceToStrikePct"),
    QByteArrayView("ImpliedVolatility"),
    QByteArrayView("LastTraded"),
    QByteArrayView("Gearing"),
    QByteArrayView("Leverage"),
    QByteArrayView("Open"),
    QByteArrayView("Title"),
    QByteArrayView("TradedVolume"),
    QByteArrayView("Delta"),
    QByteArrayView("MinLastTraded"),
    QByteArrayView("MaxLastTraded"),
    QByteArrayView("DistanceToStopLossLevel"),
    QByteArrayView("PriceBidMaxYear"),
    QByteArrayView("PriceBidMaxYearDate"),
    QByteArrayView("PriceBidMinYear"),
    QByteArrayView("PriceBidMinYearDate"),
    QByteArrayView("YTDPerformance"),
};

// The reader of a parsed object keeps at most kMaxKeys values.
static_assert(kKeys.size() <= UpdateFieldReader::kMaxKeys);

// Built by the first decode and shared by the later ones. The language makes the initialisation of
// a local static thread-safe, so decodes on several threads may race to the first call.
const UpdateFieldReader::KeyTable& keyTable()
{
    static const UpdateFieldReader::KeyTable table(kKeys);
    return table;
}

// The record's fields, read by either reader (the same keys, the same rules).
template<typename Reader>
ProductUpdateModel readFields(Reader& r)
{
    // The numbers are positions in kKeys: 2 is "PriceAsk", 24 is "PriceBidMaxYearDate". A key
    // inserted in the middle of the array shifts those after it, and where the types still match
    // the compiler does not notice, so append at the end or renumber here.
    ProductUpdateModel m;
    m.id = r.integer(0);
    m.valor = r.text(1);
    m.priceAsk = r.number(2);
    m.priceBid = r.number(3);
    m.priceAskVolume = r.number(4);
    m.priceBidVolume = r.number(5);
    m.priceSettled = r.number(6);
    m.priceChangePct = r.number(7);
    m.priceChangeAbs = r.number(8);
    // The field is named differently from its key: position 9 is "PriceDateTime".
    m.priceUpdate = r.optionalDate(9);
    m.priceCurrency = r.optionalText(10);
    m.distanceToStrikePct = r.number(11);
    m.impliedVolatility = r.number(12);
    m.lastTraded = r.number(13);
    m.gearing = r.number(14);
    m.leverage = r.number(15);
    m.open = r.number(16);
    m.title = r.optionalText(17);
    // The call decides whether a key is required: number fails the decode when the key is missing
    // or null, optionalNumber leaves the field empty.
    m.tradedVolume = r.optionalNumber(18);
    m.delta = r.optionalNumber(19);
    m.minLastTraded = r.optionalNumber(20);
    m.maxLastTraded = r.optionalNumber(21);
    m.distanceToStopLossLevel = r.optionalNumber(22);
    m.priceBidMaxYear = r.optionalNumber(23);
    m.priceBidMaxYearDate = r.optionalDate(24);
    m.priceBidMinYear = r.optionalNumber(25);
    m.priceBidMinYearDate = r.optionalDate(26);
    m.ytdPerformance = r.optionalNumber(27);
    return m;
}

} // namespace

std::variant<ProductUpdateModel, ErrorBuilder> ProductUpdateModel::decode(const QJsonObject& json)
{
    UpdateFieldReader r(json, keyTable());
    ProductUpdateModel m = readFields(r);
    // readFields runs through to its last field even after a failure, so the error is looked at
    // once here and the partly filled record is dropped.
    if (r.error()) {
        return *r.error();
    }
    return m;
}

std::variant<ProductUpdateModel, ErrorBuilder> ProductUpdateModel::decode(const JsonView& object)
{
    UpdateFieldReader r(object, keyTable());
    ProductUpdateModel m = readFields(r);
    if (r.error()) {
        return *r.error();
    }
    return m;
}

QJsonObject ProductUpdateModel::encode() const
{
    // Plain fields are written whatever their value, so a default record gives 15 keys and one
    // with every optional set gives 28. QJsonObject keeps its keys sorted, so the order of the
    // inserts does not show in the output.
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
