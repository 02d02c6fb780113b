/*
 * Turns the criteria shared by both filters into JSON members and into a list of titles. The
 * caller passes the direction in as a text code, since each filter keeps its own enumeration for
 * it. The product adds its title here and is not encoded.
 */
#include "FilterCriteriaFields.h"

#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

void FilterCriteriaFields::writeCriteria(JsonObjectWriter& writer, const std::optional<QString>& contractOption) const
{
    writer.writeIfPresent(contractOptionKey, contractOption);
    writer.writeIfPresent(strikePriceMinKey, minPrice);
    writer.writeIfPresent(strikePriceMaxKey, maxPrice);
    writer.writeIfPresent(maturityStartKey, maturityStart);
    writer.writeIfPresent(maturityEndKey, maturityEnd);
    writer.writeIfPresent(tradedVolumeKey, tradedVolume);
    writer.writeIfPresent(topOnlyKey, topOnly);
}

QStringList FilterCriteriaFields::criteriaTitles(const std::optional<QString>& strikeTypeCode, bool hasCategories) const
{
    FilterDescription::Criteria criteria;
    if (productFilterModel) {
        criteria.productTitle = productFilterModel->title;
    }
    criteria.strikeTypeCode = strikeTypeCode;
    // A range earns its title only with both bounds set: a lone minPrice is encoded by
    // writeCriteria but adds no title. Presence is what counts, so a bound of 0 is set.
    criteria.hasMaturity = maturityStart && maturityEnd;
    criteria.hasStrikePrice = minPrice && maxPrice;
    criteria.hasCategories = hasCategories;
    criteria.hasTradedVolume = tradedVolume.has_value();
    return FilterDescription::titles(criteria);
}
