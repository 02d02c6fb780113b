/*
 * Turns compact key lists into tables and checks JSON objects against them, reporting the first
 * difference as text. An empty text means a match, so tests compare the result with "" and get the
 * reason in the failure message. The shapes are constants put together from shared string
 * fragments, and each is parsed once, when it is constructed. A key absent from a shape counts as
 * an error, so a field added to a record has to be added here too.
 */
#include "RecordShape.h"

#include <QJsonValue>

#include <cmath>
#include <sstream>

// Splits at white space, so fragments may be joined with any number of blanks. Each word needs a
// colon with a type letter after it: "Name:s?" becomes name "Name", type 's', not required.
RecordShape::RecordShape(const std::string& keys)
{
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        const auto colon = word.find(':');
        const bool optional = word.back() == '?';
        keys_.push_back(Key { QString::fromStdString(word.substr(0, colon)), word[colon + 1], !optional });
    }
}

// Looks for unknown keys first and then goes through the shape in its written order, stopping at
// the first problem. A misspelt optional key is thus reported as unknown instead of passing as
// absent.
std::string RecordShape::mismatch(const QJsonObject& object) const
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const Key& key : keys_) {
            known = known || key.name == it.key();
        }
        if (!known) {
            return "unknown key " + it.key().toStdString();
        }
    }
    for (const Key& key : keys_) {
        const QJsonValue value = object.value(key.name);
        // Undefined means the key is absent. A key present with null is not undefined, so it goes
        // on to the type check and fails there, even when optional.
        if (value.isUndefined()) {
            if (key.required) {
                return "missing key " + key.name.toStdString();
            }
            continue;
        }
        const double number = value.toDouble();
        const bool whole = value.isDouble() && std::isfinite(number) && number == std::floor(number);
        bool ok = false;
        // A type letter without a case leaves ok false, so the key is reported as wrong.
        switch (key.type) {
        case 'i': ok = whole; break;
        case 'u': ok = whole && number >= 0; break;
        case 'n': ok = value.isDouble(); break;
        case 's': ok = value.isString(); break;
        case 'b': ok = value.isBool(); break;
        case 'a': ok = value.isArray(); break;
        case 'o': ok = value.isObject(); break;
        }
        // Applies to these two names in every shape: 1 and 999999 pass, 0 and 1000000 fail.
        if (ok && (key.name == QLatin1String("Id") || key.name == QLatin1String("ProductId"))) {
            ok = number > 0 && number <= 999999;
        }
        if (!ok) {
            return "wrong type or value of " + key.name.toStdString();
        }
    }
    return {};
}

namespace shapes {

namespace {
// The leading blank matters: the fragment is appended directly to others, and without it their
// last word and this first one would merge.
const char* const kYear = " PriceBidMaxYear:n? PriceBidMaxYearDate:n? PriceBidMinYear:n? PriceBidMinYearDate:n?"
                          " YTDPerformance:n?";
const char* const kQuote
    = "Id:i Title:s Name:s? PriceAsk:n PriceBid:n PriceChangePct:n Valor:s Ticker:s ISIN:s? MaxLastTraded:n?"
      " MinLastTraded:n? PriceAskVolume:n? PriceBidVolume:n? PriceChangeAbs:n? PriceSettled:n? Open:n?"
      " PriceCurrency:s? LastTraded:n? PriceDateTime:n? IsInWatchList:b? NotificationReceived:b?";
// Has no leading blank, so it can only stand first in a joined list.
const char* const kCrypto = "Id:i Name:s? Title:s? Valor:s? Ticker:s? PriceDateTime:n PriceChangePct:n LastTraded:n"
                            " Precision:i";
const char* const kRanges = "MaturityStartDate:i? MaturityEndDate:i? StrikePriceMin:n? StrikePriceMax:n?"
                            " DistanceToStrikeMin:n? DistanceToStrikeMax:n? ProductTitle:s?";
} // namespace

// The std::string is needed for the joining, as two character pointers cannot be added.
const RecordShape share(std::string(kQuote) + " ImpliedVolatility:n? TopWarrantsCount:i?" + kYear);
const RecordShape fund(std::string(kQuote) + kYear);
const RecordShape index(
    std::string(
        "Id:i Valor:s ISIN:s? Name:s? Title:s MarketsTitle:s? Ticker:s? PriceChangePct:n LastTraded:n PriceDateTime:n"
        " PriceSettled:n? Open:n? ImpliedVolatility:n? TradedVolume:n? MaxLastTraded:n? MinLastTraded:n?"
        " PriceCurrency:s? HasDetails:b? IsInWatchList:b? NotificationReceived:b? PriceChangeAbs:n?")
    + kYear);
const RecordShape title("Title:s ZurichDateTime:n?");
const RecordShape candlestick("ProductId:i Title:s LastTraded:n Low:n High:n Open:n Last:n Increasing:b"
                              " PriceChangePct:n PriceCurrency:s?");
// Says only that Data is an array. Its elements have to be checked separately against chartPoint.
const RecordShape chart("Data:a XAxisInterval:i Precision:i");
const RecordShape chartPoint("X:u Y:n");
const RecordShape pair(
    std::string(
        "Id:i Title:s Name:s? Valor:s? Ticker:s? PriceDateTime:n PriceChangePct:n LastTraded:n MaxLastTraded:n?"
        " MinLastTraded:n? AveragePriceFor50days:n? AveragePriceFor100days:n? AveragePriceFor200days:n? Precision:i"
        " IsInWatchList:b? NotificationReceived:b?")
    + kYear);
const RecordShape cryptoListItem(kCrypto);
// Extends the list record, and most of what it adds is required. A details record therefore fails
// against cryptoListItem, through its unknown keys.
const RecordShape cryptoDetails(std::string(kCrypto)
                                + " Open:n MaxLastTraded:n MinLastTraded:n PriceSettled:n AveragePriceFor50days:n"
                                  " AveragePriceFor100days:n AveragePriceFor200days:n NotificationReceived:b"
                                  " IsInWatchList:b PriceBidMinYear:n? PriceBidMaxYear:n? PriceBidMinYearDate:n?"
                                  " PriceBidMaxYearDate:n? YTDPerformance:n");
const RecordShape warrant(
    std::string(
        "Id:i Title:s? PriceBid:n PriceAsk:n PriceChangePct:n Category:i? StrikeType:s? ISIN:s? Name:s? Ticker:s?"
        " Valor:s? PriceAskVolume:n? PriceBidVolume:n? PriceChangeAbs:n? StrikeLevel:n? ExerciseDate:n?"
        " PriceSettled:n? Ratio:s? UnderlyingCoverRatio:n? ImpliedVolatility:n? Delta:n? PriceCurrency:s? Leverage:n?"
        " Gearing:n? DistanceToStrikePct:n? LastTraded:n? TradedVolume:n? PriceDateTime:n? IsInWatchList:b? IsTop:b?"
        " NotificationReceived:b? ParentName:s? BarrierLevel:n? BarrierUpperLevel:n? EventsInRange:i?"
        " TradingDaysToMaturity:i? PaymentCapLevel:n? PaymentAmount:n? CompanyName:s? ExtendedTradingHoursFlag:b?")
    + kYear);
// Knows no Delta, Gearing or DistanceToStrikePct, so a record with one of them is rejected,
// although the feed's priceUpdate shape accepts all three.
const RecordShape miniFuture(
    std::string(
        "StrikeLevel:n? ExerciseDate:n? StrikeType:s? PriceBid:n PriceAsk:n TradedVolume:n? Id:i Valor:s? ISIN:s?"
        " Ticker:s? Title:s Name:s? PriceSettled:n? Ratio:s? PriceCurrency:s? Leverage:n? IsOpenEnd:b?"
        " IsInWatchList:b? NotificationReceived:b? BarrierLevel:n? DistanceToStopLossLevel:n? LastTraded:n?"
        " PriceChangePct:n? PriceChangeAbs:n? PriceBidVolume:n? PriceAskVolume:n? PriceDateTime:n?"
        " ExtendedTradingHoursFlag:b?")
    + kYear);
const RecordShape listItem("Id:i Valor:s? ISIN:s? Ticker:s? Title:s?");
const RecordShape news("Id:i Headline:s NewsText:s? PublishDate:n WasRead:b? ChannelId:i?");
const RecordShape promotion("Title:s Description:s Link:s LastModifiedDate:n ImageUrl:s? FormattedDescription:s"
                            " ShowButton:b ButtonText:s");
const RecordShape profile("IsNotificationForAlertsEnable:b IsNotificationForNewsEnable:b TraderPhoneNumber:s?"
                          " IsNotificationForOnlyFXNewsEnable:b IsNotificationForOnlyFundNewsEnable:b");
const RecordShape warrantRanges(std::string(kRanges) + " WarrantsExist:b?");
const RecordShape miniFutureRanges(std::string(kRanges) + " MiniFutureExist:b? IsOpenEnd:b?");
const RecordShape alert("Id:i ProductId:i Criterion:s Value:n?");
const RecordShape alertedProduct("ProductId:i ProductName:s ProductType:i");
const RecordShape tokenReply("access_token:s role:s publicKey:s resetEmail:s? token_type:s? expires_in:i?");
// One shape serves the updates of all kinds of product. Figures such as Delta and
// DistanceToStopLossLevel are therefore optional, while Leverage, Gearing and DistanceToStrikePct
// are required even for a share.
const RecordShape priceUpdate(
    std::string(
        "Id:i Valor:s PriceAsk:n PriceBid:n PriceAskVolume:n PriceBidVolume:n PriceSettled:n PriceChangePct:n"
        " PriceChangeAbs:n PriceDateTime:n? PriceCurrency:s? DistanceToStrikePct:n ImpliedVolatility:n LastTraded:n"
        " Gearing:n Leverage:n Open:n Title:s? TradedVolume:n? Delta:n? MinLastTraded:n? MaxLastTraded:n?"
        " DistanceToStopLossLevel:n?")
    + kYear);

} // namespace shapes
