#pragma once

#include "FilterCriteriaFields.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/Constants/ApiRoutes.h"
#include "MiniFutureDomainModel.h"
#include "Platform/Core/AttributedString.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The mini-futures filter: the shared criteria and the direction ("Long" or "Short"); there are
// no categories.
// Strict decoding without required keys: a missing or null key leaves its field absent, but a
// present value of the wrong type, or a "ContractOption" other than "Long" or "Short", fails
// the whole filter.
struct MiniFuturesFilterDomainModel : FilterCriteriaFields {
    static constexpr const char* typeName = "MiniFuturesFilterDomainModel";

    std::optional<MiniFutureDomainModel::StrikeType> strikeType; // "ContractOption"

    static Decoded<MiniFuturesFilterDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    // The shared criteria in their order.
    void encode(JsonObjectWriter& writer) const;

    // The query entries of the present fields, all texts.
    std::map<K::ApiRoutes::MiniFutures::Filter, QJsonValue> parameters() const;

    QStringList filterTitles() const;
    QString filterSummary() const;
    // Uses the same texts and the same counts (5 on a product's list, 6 on the list of all
    // mini-futures) as the warrants filter.
    ui::AttributedString attributedDescription(bool isProductPreset) const;

    friend bool operator==(const MiniFuturesFilterDomainModel&, const MiniFuturesFilterDomainModel&) = default;
};
