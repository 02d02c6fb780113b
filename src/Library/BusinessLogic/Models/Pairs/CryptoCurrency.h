#pragma once

#include <QIcon>
#include <QString>

#include <optional>

// The cryptocurrencies the application knows by ticker, each with a localized name and an icon.
// It has no wire form of its own; the screens look a case up from the first three characters of
// a cryptocurrency record's name.
enum class CryptoCurrency { bitcoin, ether, litecoin, stellar };

// "BTC", "ETH", "LTC" or "XLM", compared exactly; any other text (lower case, a trailing blank,
// the empty text) gives none.
std::optional<CryptoCurrency> cryptoCurrencyFromRawValue(const QString& ticker);
QString rawValue(CryptoCurrency currency);

// The name in the user's language ("Bitcoin", "Ether", "Litecoin", "Stellar" by default).
QString localizedName(CryptoCurrency currency);

// The image named exactly like the ticker; none when the application has no such image.
std::optional<QIcon> icon(CryptoCurrency currency);
