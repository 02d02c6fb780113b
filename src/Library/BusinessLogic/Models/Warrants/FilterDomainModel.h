#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/Constants/ApiRoutes.h"
#include "Library/Constants/ProductEnumerations.h"
#include "ProductFilterModel.h"
#include "Platform/ui/AttributedString.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class JsonObjectWriter;

// The warrants filter: the criteria a subscriber saved or set on the filter screen.
// `maturityStart` and `maturityEnd` are seconds since 1970 held as plain numbers; `minPrice` and
// `maxPrice` bound the strike price; `tradedVolume` is the minimum traded volume.
// Lenient decoding without required keys: a key that is missing, null or of the wrong type
// leaves its field absent, and the product is never decoded. "Categories" must be a list of
// integers; codes other than 1, 2 and 3 are dropped, the rest keep their order.
struct FilterDomainModel
{
    static constexpr const char* typeName = "FilterDomainModel";

    std::optional<ProductFilterModel> productFilterModel;
    std::optional<K::StrikeType> strikeType;
    std::optional<double> maturityStart;
    std::optional<double> maturityEnd;
    std::optional<double> minPrice;
    std::optional<double> maxPrice;
    std::optional<double> tradedVolume;
    std::optional<bool> topOnly;
    std::optional<std::vector<K::CategoryType>> categories;

    static Decoded<FilterDomainModel> decode(const QJsonValue& json, const JSONDecoder& decoder);

    // Writes the present fields in the order "ContractOption", "StrikePriceMin",
    // "StrikePriceMax", "MaturityStartDate", "MaturityEndDate", "TradedVolumeMin", "TopOnly",
    // "Categories"; the product is not written.
    void encode(JsonObjectWriter& writer) const;

    // The query entries of the present fields: texts, except "filter.categories", a JSON array of
    // the category codes. Maturity bounds and traded volume are truncated to integers; a bound
    // that is not finite or outside 64 signed bits is left out, as is a strike price bound that
    // is not finite.
    std::map<K::ApiRoutes::Warrants::Filter, QJsonValue> parameters() const;

    QStringList filterTitles() const;
    QString filterSummary() const;
    ui::AttributedString attributedDescription(bool isProductPreset) const;

    friend bool operator==(const FilterDomainModel&, const FilterDomainModel&) = default;
};
