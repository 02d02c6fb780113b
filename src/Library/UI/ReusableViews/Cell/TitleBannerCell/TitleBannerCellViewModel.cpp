/*
 * Formats the banner's date and decides whether a live update would alter what the banner shows.
 * Both work from the item's record, so computeIsUpdated() has to run before the update is copied
 * into that record, or old and new would compare as equal.
 */
#include "TitleBannerCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DayMonthYearFormatters.h"

TitleBannerCellViewModel::TitleBannerCellViewModel(ColorManagedItem<TitleDomainModel> value)
    : BaseViewModel(std::move(value))
{
}

ui::AttributedString TitleBannerCellViewModel::dateText() const
{
    const std::optional<QDateTime>& date = item.model.zurichDateTime;
    if (!date) {
        return ui::AttributedString(QStringLiteral(" "));
    }
    ui::TextAttributes attributes;
    attributes.font = brandFont(12, BrandFontWeight::xLight);
    QColor color = colorFromHex(QStringLiteral("4c4c4c"));
    color.setAlphaF(0.6F);
    attributes.color = color;
    return ui::AttributedString(dayMonthYearUTC().string(*date) + QLatin1Char(' '), attributes);
}

void TitleBannerCellViewModel::computeIsUpdated(const ProductUpdateModel& update)
{
    const std::optional<QDateTime>& recordDate = item.model.zurichDateTime;
    const std::optional<QDateTime>& updateDate = update.priceUpdate;
    // The presence test comes first, so both dates are known to exist, or both to be missing, by
    // the time they are dereferenced.
    if (recordDate.has_value() != updateDate.has_value() || (recordDate && *recordDate != *updateDate)) {
        isUpdated = true;
        return;
    }
    isUpdated = !update.title || *update.title != item.model.title;
}
