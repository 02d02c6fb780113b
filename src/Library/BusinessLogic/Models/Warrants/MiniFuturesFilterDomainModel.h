#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/Constants/ApiRoutes.h"
#include "MiniFutureDomainModel.h"
#include "ProductFilterModel.h"
#include "Platform/ui/AttributedString.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class JsonObjectWriter;

// The mini-futures filter; its fields mean what they mean in the warrants filter, and it has no
// categories. The direction is "Long" or "Short".
// Strict decoding without required keys: a missing or null key leaves its field absent, but a
// present value of the wrong type, or a "ContractOption" other than "Long" or "Short", fails
// the whole filter. The product is never decoded.
struct MiniFuturesFilterDomainModel
{
    static constexpr const char* typeName = "MiniFuturesFilterDomainModel";

    std::optional<ProductFilterModel> productFilterModel;
    std::optional<MiniFutureDomainModel::StrikeType> strikeType;
    std::optional<double> maturityStart;
    std::optional<double> maturityEnd;
    std::optional<double> minPrice;
    std::optional<double> maxPrice;
    std::optional<double> tradedVolume;
    std::optional<bool> topOnly;

    static Decoded<MiniFuturesFilterDomainModel> decode(const QJsonValue& json, const JSONDecoder& decoder);

    // Writes the present fields in the order "ContractOption", "StrikePriceMin",
    // "StrikePriceMax", "MaturityStartDate", "MaturityEndDate", "TradedVolumeMin", "TopOnly".
    void encode(JsonObjectWriter& writer) const;

    // The query entries of the present fields, all texts; maturity bounds and traded volume
    // truncated to integers. A bound that is not finite or outside 64 signed bits is left out,
    // as is a strike price bound that is not finite.
    std::map<K::ApiRoutes::MiniFutures::Filter, QJsonValue> parameters() const;

    QStringList filterTitles() const;
    QString filterSummary() const;
    // Uses the same texts and the same counts (5 on a product's list, 6 on the list of all
    // mini-futures) as the warrants filter.
    ui::AttributedString attributedDescription(bool isProductPreset) const;

    friend bool operator==(const MiniFuturesFilterDomainModel&, const MiniFuturesFilterDomainModel&) = default;
};
