#pragma once

#include <QString>

// The labelled key figures of the warrant, mini-future and performance pages.
namespace K::WarrantDetails {

// One kind of key figure. The warrant rows use the cases up to paymentAmount, the performance pages
// those from performanceOpening to averagePriceFor200days, and the mini-future details the last
// three (besides some warrant cases).
enum class ParameterType {
    valor,
    strike,
    knockOutLevel,
    expiry,
    extendedTradingHours,
    closing,
    ratio,
    volatility,
    delta,
    currency,
    leverage,
    gearing,
    barrierLevel,
    barrierUpperLevel,
    eventsInRange,
    tradingDaysToMaturity,
    paymentCapLevel,
    paymentAmount,
    performanceOpening,
    performanceClosing,
    performanceHighLow,
    performanceTopQX,
    averagePriceFor50days,
    averagePriceFor100days,
    averagePriceFor200days,
    financingLevel,
    stopLossLevel,
    distanceToStopLossLevel,
};

// The row's display name from the "Localizable" table, with its English default.
QString title(ParameterType type);

} // namespace K::WarrantDetails
