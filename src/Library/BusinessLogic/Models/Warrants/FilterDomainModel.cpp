#include "FilterDomainModel.h"

#include "FilterDescription.h"
#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <QJsonArray>

#include <utility>

namespace {

const QLatin1StringView contractOptionKey("ContractOption");
const QLatin1StringView maturityStartKey("MaturityStartDate");
const QLatin1StringView maturityEndKey("MaturityEndDate");
const QLatin1StringView strikePriceMinKey("StrikePriceMin");
const QLatin1StringView strikePriceMaxKey("StrikePriceMax");
const QLatin1StringView tradedVolumeKey("TradedVolumeMin");
const QLatin1StringView topOnlyKey("TopOnly");
const QLatin1StringView categoriesKey("Categories");

// A JSON list of integers as categories, unknown codes dropped; none when the value is no list
// of integers.
std::optional<std::vector<K::CategoryType>> categoriesFrom(const QJsonValue& value)
{
    if (!value.isArray()) {
        return std::nullopt;
    }
    const QJsonArray codes = value.toArray();
    std::vector<K::CategoryType> categories;
    for (const QJsonValue& element : codes) {
        const std::optional<qint64> code = RecordReader::convert<qint64>(element);
        if (!code) {
            return std::nullopt;
        }
        if (const std::optional<K::CategoryType> category = K::categoryTypeFromRawValue(*code)) {
            categories.push_back(*category);
        }
    }
    return categories;
}

} // namespace

Decoded<FilterDomainModel> FilterDomainModel::decode(const QJsonValue& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    FilterDomainModel record;
    record.strikeType = reader.lenientCase<K::StrikeType, QString>(contractOptionKey, &K::strikeTypeFromRawValue);
    record.maturityStart = reader.lenient<double>(maturityStartKey);
    record.maturityEnd = reader.lenient<double>(maturityEndKey);
    record.minPrice = reader.lenient<double>(strikePriceMinKey);
    record.maxPrice = reader.lenient<double>(strikePriceMaxKey);
    record.tradedVolume = reader.lenient<double>(tradedVolumeKey);
    record.topOnly = reader.lenient<bool>(topOnlyKey);
    if (reader.ok()) {
        record.categories = categoriesFrom(reader.raw(categoriesKey));
    }
    return reader.finish(std::move(record));
}

void FilterDomainModel::encode(JsonObjectWriter& writer) const
{
    if (strikeType) {
        writer.write(contractOptionKey, K::rawValue(*strikeType));
    }
    writer.writeIfPresent(strikePriceMinKey, minPrice);
    writer.writeIfPresent(strikePriceMaxKey, maxPrice);
    writer.writeIfPresent(maturityStartKey, maturityStart);
    writer.writeIfPresent(maturityEndKey, maturityEnd);
    writer.writeIfPresent(tradedVolumeKey, tradedVolume);
    writer.writeIfPresent(topOnlyKey, topOnly);
    if (categories) {
        std::vector<qint64> codes;
        for (const K::CategoryType category : *categories) {
            codes.push_back(K::rawValue(category));
        }
        writer.write(categoriesKey, codes);
    }
}

std::map<K::ApiRoutes::Warrants::Filter, QJsonValue> FilterDomainModel::parameters() const
{
    using Key = K::ApiRoutes::Warrants::Filter;
    std::map<Key, QJsonValue> result;
    if (productFilterModel) {
        result.emplace(Key::productId, productFilterModel->id);
    }
    if (strikeType) {
        result.emplace(Key::contractOption, K::rawValue(*strikeType));
    }
    if (maturityStart) {
        FilterDescription::putText(result, Key::maturityStartDate, FilterDescription::integerText(*maturityStart));
    }
    if (maturityEnd) {
        FilterDescription::putText(result, Key::maturityEndDate, FilterDescription::integerText(*maturityEnd));
    }
    if (minPrice) {
        FilterDescription::putText(result, Key::strikePriceMin, FilterDescription::decimalText(*minPrice));
    }
    if (maxPrice) {
        FilterDescription::putText(result, Key::strikePriceMax, FilterDescription::decimalText(*maxPrice));
    }
    if (tradedVolume) {
        FilterDescription::putText(result, Key::tradedVolume, FilterDescription::integerText(*tradedVolume));
    }
    if (topOnly) {
        result.emplace(Key::topOnly, FilterDescription::flagText(*topOnly));
    }
    if (categories) {
        QJsonArray codes;
        for (const K::CategoryType category : *categories) {
            codes.append(K::rawValue(category));
        }
        result.emplace(Key::categories, codes);
    }
    return result;
}

QStringList FilterDomainModel::filterTitles() const
{
    FilterDescription::Criteria criteria;
    if (productFilterModel) {
        criteria.productTitle = productFilterModel->title;
    }
    if (strikeType) {
        criteria.strikeTypeCode = K::rawValue(*strikeType);
    }
    criteria.hasMaturity = maturityStart && maturityEnd;
    criteria.hasStrikePrice = minPrice && maxPrice;
    criteria.hasCategories = categories && !categories->empty();
    criteria.hasTradedVolume = tradedVolume.has_value();
    return FilterDescription::titles(criteria);
}

QString FilterDomainModel::filterSummary() const
{
    return FilterDescription::summary(filterTitles());
}

ui::AttributedString FilterDomainModel::attributedDescription(bool isProductPreset) const
{
    return FilterDescription::attributedDescription(filterTitles(), isProductPreset);
}
