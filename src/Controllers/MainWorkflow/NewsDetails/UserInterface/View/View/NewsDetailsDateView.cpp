/*
 * Draws the date badge: a rounded plate filled by a centred label. The label is created on first
 * request, which the constructor makes, and setDate fills it with what the static text function
 * composes. That function touches no widget, so the wording can be had for other formatters too.
 */
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsDateView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DateFormatters.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

NewsDetailsDateView::NewsDetailsDateView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook* look = ui::ViewLook::of(this);
    look->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
    look->setCornerRadius(5);
    dateLabel();
}

ui::Label* NewsDetailsDateView::dateLabel()
{
    if (!dateLabel_) {
        dateLabel_ = new ui::Label(this);
        dateLabel_->setTextColor(colorFromHex(QStringLiteral("9b9b9b")));
        dateLabel_->setFont(brandFont(12, BrandFontWeight::regular));
        dateLabel_->setAlignment(Qt::AlignCenter);
        // No insets are given, so the label fills the plate and the centring applies to the whole
        // badge.
        ui::Layout::pinEdges(dateLabel_, this);
    }
    return dateLabel_;
}

void NewsDetailsDateView::setDate(const QDateTime& date)
{
    dateLabel()->setText(text(date, DateFormatters::shared()));
}

// The day and the month are formatted separately, so that only the month is changed: "21" and
// "Oct" become "21 OCT".
QString NewsDetailsDateView::text(const QDateTime& date, const DateFormatters& formatters)
{
    // Upper case by the Unicode rules, never by the device's language.
    return formatters.day.string(date) + QLatin1Char(' ') + formatters.month.string(date).toUpper();
}
