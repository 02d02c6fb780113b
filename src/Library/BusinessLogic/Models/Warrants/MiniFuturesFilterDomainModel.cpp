/*
 * Decodes the mini-futures filter and turns it into JSON, query parameters and display texts. The
 * base and FilterDescription do nearly all of the output work. What this code adds is the strict
 * reading, its own set of query keys and the direction's text code.
 */
#include "MiniFuturesFilterDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <utility>

namespace {

std::optional<QString> contractOption(const std::optional<MiniFutureDomainModel::StrikeType>& strikeType)
{
    // An absent direction stays absent, so the base leaves out its entry and its title instead of
    // using an empty text.
    return strikeType ? std::optional<QString>(MiniFutureDomainModel::rawValue(*strikeType)) : std::nullopt;
}

} // namespace

Decoded<MiniFuturesFilterDomainModel> MiniFuturesFilterDomainModel::decode(const JsonView& json,
                                                                           const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    MiniFuturesFilterDomainModel record;
    // The warrants filter uses the same key but reads it leniently: "Put" fails this filter,
    // whereas "Long" only leaves the warrants filter without an option side.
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
    writeCriteria(writer, contractOption(strikeType));
}

std::map<K::ApiRoutes::MiniFutures::Filter, QJsonValue> MiniFuturesFilterDomainModel::parameters() const
{
    using Key = K::ApiRoutes::MiniFutures::Filter;
    // The keys go in by position, so Key::minTradeVolume lands in the tradedVolume member despite
    // its different name. Keep the order of ParameterKeys.
    return criteriaParameters<Key>({ Key::productId, Key::contractOption, Key::maturityStartDate, Key::maturityEndDate,
                                     Key::strikePriceMin, Key::strikePriceMax, Key::minTradeVolume, Key::topOnly },
                                   contractOption(strikeType));
}

QStringList MiniFuturesFilterDomainModel::filterTitles() const
{
    // With no categories, the titles can be five at most: product, direction, maturity, strike
    // price and traded volume.
    return criteriaTitles(contractOption(strikeType), false);
}

QString MiniFuturesFilterDomainModel::filterSummary() const
{
    return FilterDescription::summary(filterTitles());
}

ui::AttributedString MiniFuturesFilterDomainModel::attributedDescription(bool isProductPreset) const
{
    return FilterDescription::attributedDescription(filterTitles(), isProductPreset);
}
