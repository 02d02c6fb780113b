#include "MiniFuturesCellViewModel.h"

#include "Library/Extensions/DayMonthYearFormatters.h"

#include <L10n.h>

QString MiniFuturesCellViewModel::expiryText() const
{
    if (item.isOpenEnd.value_or(true)) {
        return L10n::miniFuturesExpiryOpenEnd();
    }
    if (!item.exerciseDate) {
        return QString();
    }
    return dayMonthYear().string(*item.exerciseDate);
}
