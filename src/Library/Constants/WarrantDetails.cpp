/*
 * Maps each kind of key figure to its localized row label through a single switch. The labels come
 * from several groups of texts, because warrant, performance and mini-future pages share the one
 * enumeration. The mapping keeps no state and looks the text up again on every call.
 */
#include "Library/Constants/WarrantDetails.h"

#include <L10n.h>

namespace K::WarrantDetails {

QString title(ParameterType type)
{
    // Without a default label, compilers that check switches over enumerations can warn when a new
    // enumerator has no case here; a default would silence that.
    switch (type) {
    case ParameterType::valor: return L10n::warrantDetailsParameterValor();
    case ParameterType::strike: return L10n::warrantDetailsParameterStrike();
    case ParameterType::knockOutLevel: return L10n::warrantDetailsParameterKnockOutLevel();
    case ParameterType::expiry: return L10n::warrantDetailsParameterExpiry();
    // The text's name is shorter than the enumerator: it ends in ExtendedTrading, without the
    // hours.
    case ParameterType::extendedTradingHours: return L10n::warrantDetailsParameterExtendedTrading();
    case ParameterType::closing: return L10n::warrantDetailsParameterClosing();
    case ParameterType::ratio: return L10n::warrantDetailsParameterRatio();
    case ParameterType::volatility: return L10n::warrantDetailsParameterVolatility();
    case ParameterType::delta: return L10n::warrantDetailsParameterDelta();
    case ParameterType::currency: return L10n::warrantDetailsParameterCurrency();
    case ParameterType::leverage: return L10n::warrantDetailsParameterLeverage();
    case ParameterType::gearing: return L10n::warrantDetailsParameterGearing();
    case ParameterType::barrierLevel: return L10n::warrantDetailsParameterBarrierLevel();
    case ParameterType::barrierUpperLevel: return L10n::warrantDetailsParameterBarrierUpperLevel();
    case ParameterType::eventsInRange: return L10n::warrantDetailsParameterEventsInRange();
    case ParameterType::tradingDaysToMaturity: return L10n::warrantDetailsParameterTradingDaysToMaturity();
    case ParameterType::paymentCapLevel: return L10n::warrantDetailsParameterPaymentCapLevel();
    case ParameterType::paymentAmount: return L10n::warrantDetailsParameterPaymentAmount();
    // From here to averagePriceFor200days the labels come from the performance texts, so changing
    // a warrantDetailsParameter text leaves these rows as they are.
    case ParameterType::performanceOpening: return L10n::performanceOpeningText();
    case ParameterType::performanceClosing: return L10n::performanceClosingText();
    case ParameterType::performanceHighLow: return L10n::performanceHighLowText();
    case ParameterType::performanceTopQX: return L10n::performanceTopQXWarrantText();
    case ParameterType::averagePriceFor50days: return L10n::performanceAveragePriceFor50daysText();
    case ParameterType::averagePriceFor100days: return L10n::performanceAveragePriceFor100daysText();
    case ParameterType::averagePriceFor200days: return L10n::performanceAveragePriceFor200daysText();
    // The financing level uses a text without a page prefix, while the two stop-loss rows take
    // theirs from the mini-future details.
    case ParameterType::financingLevel: return L10n::financingLevel();
    case ParameterType::stopLossLevel: return L10n::miniFutureDetailsParameterStopLossLevel();
    case ParameterType::distanceToStopLossLevel: return L10n::miniFutureDetailsParameterDistanceToStopLossLevel();
    }
    // The empty text is the result for a value outside the enumeration, such as an unchecked cast
    // from an integer.
    return {};
}

} // namespace K::WarrantDetails
