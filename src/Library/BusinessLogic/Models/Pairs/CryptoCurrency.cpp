/*
 * Maps the known cryptocurrencies to their tickers, localized names and icons from one constant
 * table. The ticker lookup scans the table, while the other direction indexes it through entryOf.
 * Icons are found by ticker, so the table also fixes the image names.
 */
#include "CryptoCurrency.h"

#include "Platform/Core/StringTable.h"
#include "Platform/Core/SvgImage.h"

namespace {

struct Entry {
    CryptoCurrency currency;
    const char* ticker;
    const char* nameKey;
    const char* englishName;
};

// Rows must stand in the order of the enumerators, because entryOf uses the enumerator's value as
// the index: ether is 1 and picks the second row, "ETH".
constexpr Entry entries[] = {
    { CryptoCurrency::bitcoin, "BTC", "crypto.details.currency.name.bitcoin", "Bitcoin" },
    { CryptoCurrency::ether, "ETH", "crypto.details.currency.name.ether", "Ether" },
    { CryptoCurrency::litecoin, "LTC", "crypto.details.currency.name.litecoin", "Litecoin" },
    { CryptoCurrency::stellar, "XLM", "crypto.details.currency.name.stellar", "Stellar" },
};

const Entry& entryOf(CryptoCurrency currency)
{
    return entries[static_cast<int>(currency)];
}

} // namespace

std::optional<CryptoCurrency> cryptoCurrencyFromRawValue(const QString& ticker)
{
    for (const Entry& entry : entries) {
        if (ticker == QLatin1StringView(entry.ticker)) {
            return entry.currency;
        }
    }
    return std::nullopt;
}

QString rawValue(CryptoCurrency currency)
{
    return QString::fromLatin1(entryOf(currency).ticker);
}

QString localizedName(CryptoCurrency currency)
{
    const Entry& entry = entryOf(currency);
    return StringTable::localizable().localized(QString::fromLatin1(entry.nameKey),
                                                QString::fromLatin1(entry.englishName));
}

std::optional<QIcon> icon(CryptoCurrency currency)
{
    const QString name = rawValue(currency);
    // Checked first so that a ticker without an image gives none.
    if (!ui::SvgImage::exists(name)) {
        return std::nullopt;
    }
    return ui::SvgImage::icon(name);
}
