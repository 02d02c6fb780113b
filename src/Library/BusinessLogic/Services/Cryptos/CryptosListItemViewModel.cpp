/*
 * Keeps what a cryptocurrency row shows and derives its bars, texts and colours from the record's
 * price change. The update methods choose the rising or falling state and go through the setters,
 * which store a value and signal it only if it differs from the one held.
 */
#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/NumberFormatting.h"

#include <algorithm>
#include <cmath>

namespace {

int decimals(const CryptoDTO& dto)
{
    // Clamped while still 64 bits wide, so the narrowing to int cannot wrap: -1 gives 0 and 20
    // gives 17.
    return int(std::clamp<qint64>(dto.precision, 0, 17));
}

} // namespace

CryptosListItemViewModel::CryptosListItemViewModel(CryptoDTO dto)
    : id(dto.id)
    , cryptoDTO(std::move(dto))
{
}

void CryptosListItemViewModel::setPositiveProgress(double value, const QString& description)
{
    // The value is stored before its signal, so a slot that asks the getter sees the new one.
    // Length and text are compared separately; during this signal the text is still the previous
    // one.
    if (value != positiveProgressValue_) {
        positiveProgressValue_ = value;
        emit positiveProgressValueChanged(value);
    }
    if (description != positiveProgressDescription_) {
        positiveProgressDescription_ = description;
        emit positiveProgressDescriptionChanged(description);
    }
}

void CryptosListItemViewModel::setNegativeProgress(double value, const QString& description)
{
    if (value != negativeProgressValue_) {
        negativeProgressValue_ = value;
        emit negativeProgressValueChanged(value);
    }
    if (description != negativeProgressDescription_) {
        negativeProgressDescription_ = description;
        emit negativeProgressDescriptionChanged(description);
    }
}

void CryptosListItemViewModel::setPriceStringValue(const QString& text)
{
    if (text != priceStringValue_) {
        priceStringValue_ = text;
        emit priceStringValueChanged(text);
    }
}

void CryptosListItemViewModel::setPriceColors(const QColor& background, const QColor& text)
{
    if (background != priceBackgroundColor_) {
        priceBackgroundColor_ = background;
        emit priceBackgroundColorChanged(background);
    }
    if (text != priceTextColor_) {
        priceTextColor_ = text;
        emit priceTextColorChanged(text);
    }
}

void CryptosListItemViewModel::updatePositive(double maxPriceChange)
{
    // The change is a fraction and maxPriceChange must be in the same unit and not zero: 0.015
    // against a largest change of 0.03 shows 1.5 percent and a bar of 0.5.
    const double percent = cryptoDTO.priceChangePct * 100;
    // Written as a negated comparison so that NaN returns here too. A change of zero passes
    // neither this test nor the one in updateNegative, so the row keeps its previous state.
    if (!(percent > 0)) {
        return;
    }
    setPriceColors(colorFromHex(QString::fromLatin1(kRisingColor)), Qt::white);
    setPositiveProgress(cryptoDTO.priceChangePct / maxPriceChange,
                        QLatin1Char('+') + formatDecimal(percent, decimals(cryptoDTO)) + QLatin1Char('%'));
    setNegativeProgress(0, QString());
}

void CryptosListItemViewModel::updateNegative(double maxPriceChange)
{
    const double percent = cryptoDTO.priceChangePct * 100;
    if (!(percent < 0)) {
        return;
    }
    setPriceColors(colorFromHex(QString::fromLatin1(kFallingColor)), Qt::white);
    setPositiveProgress(0, QString());
    // The bar needs a positive length, so -0.03 against 0.06 gives 0.5; the text keeps the
    // number's own minus sign, whereas the rising text has its plus added.
    setNegativeProgress(std::abs(cryptoDTO.priceChangePct / maxPriceChange),
                        formatDecimal(percent, decimals(cryptoDTO)) + QLatin1Char('%'));
}
