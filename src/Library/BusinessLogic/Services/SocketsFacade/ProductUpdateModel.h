#pragma once

#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

// A live price update of one product, as the price feed sends it (a JSON object with PascalCase
// keys). A plain value; dates travel as seconds since 1970 (a fraction is allowed).
struct ProductUpdateModel {
    qint64 id = 0;
    QString valor;
    double priceAsk = 0;
    double priceBid = 0;
    double priceAskVolume = 0;
    double priceBidVolume = 0;
    double priceSettled = 0;
    double priceChangePct = 0;
    double priceChangeAbs = 0;
    std::optional<QDateTime> priceUpdate;
    std::optional<QString> priceCurrency;
    double distanceToStrikePct = 0;
    double impliedVolatility = 0;
    double lastTraded = 0;
    double gearing = 0;
    double leverage = 0;
    double open = 0;
    std::optional<QString> title;
    std::optional<double> tradedVolume;
    std::optional<double> delta;
    std::optional<double> minLastTraded;
    std::optional<double> maxLastTraded;
    std::optional<double> distanceToStopLossLevel;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;

    // Required keys must be present and not null; optional ones may be missing or null. Keys
    // beyond the record's are ignored. A failure names the key and what was wrong with it.
    static std::variant<ProductUpdateModel, ErrorBuilder> decode(const QJsonObject& json);
    // The same from an object of the fast parser (ParsedJson): the same record or failure.
    static std::variant<ProductUpdateModel, ErrorBuilder> decode(const JsonView& object);
    // The same keys; absent optional fields are left out.
    QJsonObject encode() const;

    friend bool operator==(const ProductUpdateModel&, const ProductUpdateModel&) = default;
};
