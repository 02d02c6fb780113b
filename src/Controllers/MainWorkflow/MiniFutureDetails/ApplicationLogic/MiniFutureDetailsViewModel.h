#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"

#include <QString>

#include <optional>

class DateFormatter;
struct ProductUpdateModel;

// The mini-future details page's record: the texts and figures the header and the grid show,
// taken from the loaded mini-future (absent texts empty, absent numbers 0) and moved by live price
// updates. `domainModel` stays the record as loaded: the price row and the alert editor read it.
struct MiniFutureDetailsViewModel {
    // Built with the expiry in the device's time zone.
    explicit MiniFutureDetailsViewModel(MiniFutureDomainModel miniFuture);
    // Built with the expiry written by `dayMonthYear` ("dd/MM/yyyy" in a zone of the caller's).
    MiniFutureDetailsViewModel(MiniFutureDomainModel miniFuture, const DateFormatter& dayMonthYear);

    // "Open end" when the record says so, whatever its exercise date; otherwise the exercise
    // date as "dd/MM/yyyy", or "" without one.
    static QString expiryText(const MiniFutureDomainModel& miniFuture, const DateFormatter& dayMonthYear);

    // Takes the update's traded volume, distance to the stop-loss level (each 0 when the update
    // lacks it), closing price and leverage; every other field keeps its value. Identifiers are
    // not compared: the page hears of its own product only.
    void update(const ProductUpdateModel& update);

    QString name;
    QString title;
    std::optional<MiniFutureDomainModel::StrikeType> strikeType;
    double tradedVolume = 0;
    QString valor;
    double strikeLevel = 0;
    double barrierLevel = 0;
    // The distance to the stop-loss level as a fraction (0.0523 for 5.23 %).
    double distanceToTopLevel = 0;
    QString expiry;
    bool extendedTradingHours = false;
    double priceSettled = 0;
    QString ratio;
    QString priceCurrency;
    double leverage = 0;
    bool isInWatchList = false;
    MiniFutureDomainModel domainModel;
};
