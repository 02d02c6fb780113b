#pragma once

// The keys of the messages exchanged with the watch: requests, replies and the item
// dictionaries, in which every key and every value is text.
namespace K::Watch {

// A request: its name and, for "newsDetails", its text parameters.
inline constexpr const char* kRequestKey = "request";
inline constexpr const char* kParametersKey = "parameters";
inline constexpr const char* kIdParameter = "id";

// The request names, in the order in which a request is compared with them.
inline constexpr const char* kSMIRequest = "smi";
inline constexpr const char* kMidCapRequest = "midcap";
inline constexpr const char* kMarketsRequest = "markets";
inline constexpr const char* kWatchlistRequest = "watchlist";
inline constexpr const char* kNewsRequest = "news";
inline constexpr const char* kNewsDetailsRequest = "newsDetails";

// A reply holds exactly one of these; an error is a dictionary of its code and description.
inline constexpr const char* kResultReplyKey = "resultReplyKey";
inline constexpr const char* kErrorReplyKey = "errorReplyKey";
inline constexpr const char* kCodeKey = "codeKey";
inline constexpr const char* kDescriptionKey = "descriptionKey";

// Item dictionaries.
inline constexpr const char* kTitleKey = "titleKey";
inline constexpr const char* kPriceKey = "priceKey";
inline constexpr const char* kPriceChangeKey = "priceChangeKey";
inline constexpr const char* kDateKey = "dateKey";
inline constexpr const char* kBidKey = "bidKey";
inline constexpr const char* kAskKey = "askKey";
inline constexpr const char* kProductTypeKey = "productTypeKey";
inline constexpr const char* kIdKey = "idKey";
inline constexpr const char* kTextKey = "textKey";
inline constexpr const char* kWasReadKey = "wasRead";

// The product types of watchlist items.
inline constexpr const char* kShareProductType = "0";
inline constexpr const char* kWarrantProductType = "1";
inline constexpr const char* kIndexProductType = "2";

} // namespace K::Watch
