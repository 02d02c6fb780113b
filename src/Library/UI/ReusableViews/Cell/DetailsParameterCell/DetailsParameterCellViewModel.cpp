/*
 * Gives each row its own identity and composes the value text anew on each call, so a rewritten
 * value appears at the next read.
 */
#include "DetailsParameterCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"

#include <QUuid>

DetailsParameterCellViewModel::DetailsParameterCellViewModel(DetailsParameterModel value)
    : BaseViewModel(std::move(value))
    , uuid_(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

ui::AttributedString DetailsParameterCellViewModel::attributedValue() const
{
    ui::AttributedString text(item.value, valueAttributes.value_or(ui::TextAttributes()));
    // An extra value that is present but empty still adds the line break.
    if (item.extraValue) {
        // Starts from fresh attributes, so valueAttributes do not reach the second line.
        ui::TextAttributes second;
        second.font = brandFont(12, BrandFontWeight::regular);
        second.color = colorFromHex(QStringLiteral("4c4c4c"));
        text.append(QLatin1Char('\n') + *item.extraValue, second);
    }
    return text;
}
