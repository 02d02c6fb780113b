#pragma once

#include "FilterCriteriaFields.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/Constants/ApiRoutes.h"
#include "Library/Constants/ProductEnumerations.h"
#include "Platform/Core/AttributedString.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The warrants filter: the shared criteria, the option side ("Put" or "Call") and the warrant
// categories.
// Lenient decoding without required keys: a key that is missing, null or of the wrong type
// leaves its field absent. "Categories" must be a list of integers; codes other than 1, 2 and 3
// are dropped and the rest keep their order.
struct FilterDomainModel : FilterCriteriaFields {
    static constexpr const char* typeName = "FilterDomainModel";

    std::optional<K::StrikeType> strikeType;                // "ContractOption"
    std::optional<std::vector<K::CategoryType>> categories; // "Categories"

    static Decoded<FilterDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    // The shared criteria in their order, then "Categories" (the integer codes).
    void encode(JsonObjectWriter& writer) const;

    // The query entries of the present fields: texts, except "filter.categories", a JSON array of
    // the category codes (empty when the list is present and empty).
    std::map<K::ApiRoutes::Warrants::Filter, QJsonValue> parameters() const;

    QStringList filterTitles() const;
    QString filterSummary() const;
    ui::AttributedString attributedDescription(bool isProductPreset) const;

    friend bool operator==(const FilterDomainModel&, const FilterDomainModel&) = default;
};
