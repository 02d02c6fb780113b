/*
 * Picks the title of a slider row from its kind; the maturity and traded-volume rows take the same
 * texts as in the warrants filter.
 */
#include "Library/Constants/MiniFuturesFilterSliderCriteria.h"

#include <L10n.h>

namespace K::MiniFuturesFilterUI::Cell::Slider {

QString Criteria::title() const
{
    switch (kind) {
    case Kind::maturity: return L10n::filterMaturityTitle().toUpper();
    case Kind::financingLevel: return L10n::miniFuturesFilterFinancingLevelTypeTitle().toUpper();
    case Kind::tradedVolume: return L10n::filterTradedVolumeTitle().toUpper();
    }
    // Only a value outside the enumeration gets here.
    return {};
}

} // namespace K::MiniFuturesFilterUI::Cell::Slider
