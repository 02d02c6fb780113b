#pragma once

#include "FilterDescription.h"
#include "ProductFilterModel.h"

#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class JsonObjectWriter;

// The criteria that the warrants and mini-futures filters share, and what both build from them:
// the encoding, the query parameters and the titles. Each filter adds its direction (and the
// warrants filter its categories) and decodes in its own style.
// `maturityStart` and `maturityEnd` are seconds since 1970 held as plain numbers; `minPrice` and
// `maxPrice` bound the strike price; `tradedVolume` is the minimum traded volume. The product has
// no JSON form: decoding and encoding leave it out.
struct FilterCriteriaFields {
    std::optional<ProductFilterModel> productFilterModel;
    std::optional<double> maturityStart;
    std::optional<double> maturityEnd;
    std::optional<double> minPrice;
    std::optional<double> maxPrice;
    std::optional<double> tradedVolume;
    std::optional<bool> topOnly;

    friend bool operator==(const FilterCriteriaFields&, const FilterCriteriaFields&) = default;

    static constexpr QLatin1StringView contractOptionKey { "ContractOption" };
    static constexpr QLatin1StringView maturityStartKey { "MaturityStartDate" };
    static constexpr QLatin1StringView maturityEndKey { "MaturityEndDate" };
    static constexpr QLatin1StringView strikePriceMinKey { "StrikePriceMin" };
    static constexpr QLatin1StringView strikePriceMaxKey { "StrikePriceMax" };
    static constexpr QLatin1StringView tradedVolumeKey { "TradedVolumeMin" };
    static constexpr QLatin1StringView topOnlyKey { "TopOnly" };

protected:
    // The query keys of one filter's enumeration for the shared criteria.
    template<typename Key>
    struct ParameterKeys {
        Key productId;
        Key contractOption;
        Key maturityStartDate;
        Key maturityEndDate;
        Key strikePriceMin;
        Key strikePriceMax;
        Key tradedVolume;
        Key topOnly;
    };

    // Writes the direction's code and the present criteria in the order "ContractOption",
    // "StrikePriceMin", "StrikePriceMax", "MaturityStartDate", "MaturityEndDate",
    // "TradedVolumeMin", "TopOnly".
    void writeCriteria(JsonObjectWriter& writer, const std::optional<QString>& contractOption) const;

    // The query entries of the present criteria: the product's identifier, the direction's code,
    // maturity bounds and traded volume truncated to integers, strike price bounds with at least
    // one decimal, and the top-only flag. A number that cannot be written so is left out.
    template<typename Key>
    std::map<Key, QJsonValue> criteriaParameters(const ParameterKeys<Key>& keys,
                                                 const std::optional<QString>& contractOption) const
    {
        std::map<Key, QJsonValue> result;
        if (productFilterModel) {
            result.emplace(keys.productId, productFilterModel->id);
        }
        put(result, keys.contractOption, contractOption);
        put(result, keys.maturityStartDate,
            maturityStart ? FilterDescription::integerText(*maturityStart) : std::nullopt);
        put(result, keys.maturityEndDate, maturityEnd ? FilterDescription::integerText(*maturityEnd) : std::nullopt);
        put(result, keys.strikePriceMin, minPrice ? FilterDescription::decimalText(*minPrice) : std::nullopt);
        put(result, keys.strikePriceMax, maxPrice ? FilterDescription::decimalText(*maxPrice) : std::nullopt);
        put(result, keys.tradedVolume, tradedVolume ? FilterDescription::integerText(*tradedVolume) : std::nullopt);
        put(result, keys.topOnly,
            topOnly ? std::optional<QString>(FilterDescription::flagText(*topOnly)) : std::nullopt);
        return result;
    }

    QStringList criteriaTitles(const std::optional<QString>& strikeTypeCode, bool hasCategories) const;

private:
    template<typename Key>
    static void put(std::map<Key, QJsonValue>& parameters, Key key, const std::optional<QString>& text)
    {
        if (text) {
            parameters.emplace(key, *text);
        }
    }
};
