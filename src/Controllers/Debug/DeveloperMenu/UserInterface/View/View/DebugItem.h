#pragma once

#include <QList>
#include <QString>

#include <optional>

// The entries of the developer menu, in row order (raw values 0 to 10); each builds one module of
// the application on its own and shows it. The case names are the row titles.
enum class DebugItem {
    auth = 0,
    acceptingDisclaimer = 1,
    home = 2,
    stockDetail = 3,
    newsDetails = 4,
    newsList = 5,
    internationalMarkets = 6,
    settings = 7,
    watchlistLoading = 8,
    promotion = 9,
    contact = 10,
};

inline int rawValue(DebugItem item)
{
    return static_cast<int>(item);
}
// Nothing outside 0 to 10.
std::optional<DebugItem> debugItemFromRawValue(int raw);
// The case name ("auth", "acceptingDisclaimer", ...).
QString name(DebugItem item);
QList<DebugItem> allDebugItems();
