/*
 * Decodes the warrants filter and turns it back into JSON, query parameters and display texts. The
 * base handles the output of the common criteria, while this code adds the category list and
 * passes the option side on as its text code. The summary and the header both start from
 * filterTitles, so they agree on which criteria are set.
 */
#include "FilterDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <QJsonArray>

#include <utility>

namespace {

const QLatin1StringView categoriesKey("Categories");

// A JSON list of integers as categories, unknown codes dropped; none when the value is no list
// of integers.
std::optional<std::vector<K::CategoryType>> categoriesFrom(const QJsonValue& value)
{
    // Null or any other value that is no array leaves the field absent, whereas an empty array
    // gives a list that is present and empty.
    if (!value.isArray()) {
        return std::nullopt;
    }
    const QJsonArray codes = value.toArray();
    std::vector<K::CategoryType> categories;
    for (const QJsonValue& element : codes) {
        const std::optional<qint64> code = RecordReader::convert<qint64>(element);
        // One element that is no integer discards the whole list, while an unknown integer is only
        // skipped: [1, 9, 3] keeps 1 and 3, but [1, "x", 3] gives none.
        if (!code) {
            return std::nullopt;
        }
        if (const std::optional<K::CategoryType> category = K::categoryTypeFromRawValue(*code)) {
            categories.push_back(*category);
        }
    }
    return categories;
}

std::optional<QString> contractOption(const std::optional<K::StrikeType>& strikeType)
{
    return strikeType ? std::optional<QString>(K::rawValue(*strikeType)) : std::nullopt;
}

} // namespace

Decoded<FilterDomainModel> FilterDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    FilterDomainModel record;
    // The base's fields are filled here and not in the base, because the mini-futures filter reads
    // the same keys strictly.
    record.strikeType = reader.lenientCase<K::StrikeType, QString>(contractOptionKey, &K::strikeTypeFromRawValue);
    record.maturityStart = reader.lenient<double>(maturityStartKey);
    record.maturityEnd = reader.lenient<double>(maturityEndKey);
    record.minPrice = reader.lenient<double>(strikePriceMinKey);
    record.maxPrice = reader.lenient<double>(strikePriceMaxKey);
    record.tradedVolume = reader.lenient<double>(tradedVolumeKey);
    record.topOnly = reader.lenient<bool>(topOnlyKey);
    record.categories = categoriesFrom(reader.raw(categoriesKey));
    return reader.finish(std::move(record));
}

void FilterDomainModel::encode(JsonObjectWriter& writer) const
{
    writeCriteria(writer, contractOption(strikeType));
    // Presence is tested, not emptiness: an empty list is written as an empty array, so decoding
    // it again does not turn it into an absent one.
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
    // The keys fill ParameterKeys by position, so they must follow the order of its members. They
    // all have one type, so two swapped keys would still compile and send values under the wrong
    // names.
    std::map<Key, QJsonValue> result = criteriaParameters<Key>(
        { Key::productId, Key::contractOption, Key::maturityStartDate, Key::maturityEndDate, Key::strikePriceMin,
          Key::strikePriceMax, Key::tradedVolume, Key::topOnly },
        contractOption(strikeType));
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
    // An empty list counts as no category criterion for the titles, although encode and parameters
    // still carry it.
    return criteriaTitles(contractOption(strikeType), categories && !categories->empty());
}

QString FilterDomainModel::filterSummary() const
{
    return FilterDescription::summary(filterTitles());
}

ui::AttributedString FilterDomainModel::attributedDescription(bool isProductPreset) const
{
    return FilterDescription::attributedDescription(filterTitles(), isProductPreset);
}
