#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugItem.h"

#include <array>

namespace {

constexpr std::array<const char*, 11> kNames {
    "auth",     "acceptingDisclaimer", "home",      "stockDetail", "newsDetails", "newsList", "internationalMarkets",
    "settings", "watchlistLoading",    "promotion", "contact"
};

} // namespace

std::optional<DebugItem> debugItemFromRawValue(int raw)
{
    if (raw < 0 || raw >= int(kNames.size())) {
        return std::nullopt;
    }
    return static_cast<DebugItem>(raw);
}

QString name(DebugItem item)
{
    return QString::fromLatin1(kNames[std::size_t(rawValue(item))]);
}

QList<DebugItem> allDebugItems()
{
    QList<DebugItem> items;
    for (int raw = 0; raw < int(kNames.size()); ++raw) {
        items.append(static_cast<DebugItem>(raw));
    }
    return items;
}
