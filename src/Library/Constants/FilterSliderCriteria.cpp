/*
 * Picks the title of a slider row from its kind and upper-cases the text after translation.
 */
#include "Library/Constants/FilterSliderCriteria.h"

#include <L10n.h>

namespace K::FilterUI::Cell::Slider {

QString Criteria::title() const
{
    switch (kind) {
    case Kind::maturity: return L10n::filterMaturityTitle().toUpper();
    case Kind::price: return L10n::filterPriceTypeTitle().toUpper();
    case Kind::tradedVolume: return L10n::filterTradedVolumeTitle().toUpper();
    }
    // Only a value outside the enumeration gets here.
    return {};
}

} // namespace K::FilterUI::Cell::Slider
