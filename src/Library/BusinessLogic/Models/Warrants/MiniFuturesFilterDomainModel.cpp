#include "MiniFuturesFilterDomainModel.h"

#include "FilterDescription.h"
#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <utility>

namespace {

const QLatin1StringView contractOptionKey("ContractOption");
const QLatin1StringView strikePriceMinKey("StrikePriceMin");
const QLatin1StringView strikePriceMaxKey("StrikePriceMax");
const QLatin1StringView maturityStartKey("MaturityStartDate");
const QLatin1StringView maturityEndKey("MaturityEndDate");
const QLatin1StringView tradedVolumeKey("TradedVolumeMin");
const QLatin1StringView topOnlyKey("TopOnly");

} // namespace

Decoded<MiniFuturesFilterDomainModel> MiniFuturesFilterDomainModel::decode(const QJsonValue& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    MiniFuturesFilterDomainModel record;
    record.strikeType = reader.optionalCase<MiniFutureDomainModel::StrikeType, QString>(
        contractOptionKey, &MiniFutureDomainModel::strikeTypeFromRawValue);
    record.minPrice = reader.optional<double>(strikePriceMinKey);
    record.maxPrice = reader.optional<double>(strikePriceMaxKey);
    record.maturityStart = reader.optional<double>(maturityStartKey);
    record.maturityEnd = reader.optional<double>(maturityEndKey);
    record.tradedVolume = reader.optional<double>(tradedVolumeKey);
    record.topOnly = reader.optional<bool>(topOnlyKey);
    return reader.finish(std::move(record));
}

void MiniFuturesFilterDomainModel::encode(JsonObjectWriter& writer) const
{
    if (strikeType) {
        writer.write(contractOptionKey, MiniFutureDomainModel::rawValue(*strikeType));
    }
    writer.writeIfPresent(strikePriceMinKey, minPrice);
    writer.writeIfPresent(strikePriceMaxKey, maxPrice);
    writer.writeIfPresent(maturityStartKey, maturityStart);
    writer.writeIfPresent(maturityEndKey, maturityEnd);
    writer.writeIfPresent(tradedVolumeKey, tradedVolume);
    writer.writeIfPresent(topOnlyKey, topOnly);
}

std::map<K::ApiRoutes::MiniFutures::Filter, QJsonValue> MiniFuturesFilterDomainModel::parameters() const
{
    using Key = K::ApiRoutes::MiniFutures::Filter;
    std::map<Key, QJsonValue> result;
    if (productFilterModel) {
        result.emplace(Key::productId, productFilterModel->id);
    }
    if (strikeType) {
        result.emplace(Key::contractOption, MiniFutureDomainModel::rawValue(*strikeType));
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
        FilterDescription::putText(result, Key::minTradeVolume, FilterDescription::integerText(*tradedVolume));
    }
    if (topOnly) {
        result.emplace(Key::topOnly, FilterDescription::flagText(*topOnly));
    }
    return result;
}

QStringList MiniFuturesFilterDomainModel::filterTitles() const
{
    FilterDescription::Criteria criteria;
    if (productFilterModel) {
        criteria.productTitle = productFilterModel->title;
    }
    if (strikeType) {
        criteria.strikeTypeCode = MiniFutureDomainModel::rawValue(*strikeType);
    }
    criteria.hasMaturity = maturityStart && maturityEnd;
    criteria.hasStrikePrice = minPrice && maxPrice;
    criteria.hasTradedVolume = tradedVolume.has_value();
    return FilterDescription::titles(criteria);
}

QString MiniFuturesFilterDomainModel::filterSummary() const
{
    return FilterDescription::summary(filterTitles());
}

ui::AttributedString MiniFuturesFilterDomainModel::attributedDescription(bool isProductPreset) const
{
    return FilterDescription::attributedDescription(filterTitles(), isProductPreset);
}
