/*
 * Maps each tab to its raw value, title, icon names and login rule. The raw value is also the
 * tab's position, so the enumerators must run from 0 without gaps and kButtonTypeCount must match
 * them.
 */
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButtonType.h"

#include <L10n.h>

namespace K::TabBar {

int rawValue(ButtonType type)
{
    return static_cast<int>(type);
}

std::optional<ButtonType> buttonTypeFromRawValue(int raw)
{
    // Raw values 0 to 4 convert; -1 or 5 gives nullopt instead of a value with no enumerator.
    if (raw < 0 || raw >= kButtonTypeCount)
        return std::nullopt;
    return static_cast<ButtonType>(raw);
}

QString title(ButtonType type)
{
    switch (type) {
    case ButtonType::equities: return L10n::tabBarEquitiesTitle();
    case ButtonType::internationalMarkets: return L10n::tabBarInternationalMarketsTitle();
    case ButtonType::watchlist: return L10n::tabBarWatchlistTitle();
    case ButtonType::mostActive: return L10n::tabBarMostActiveTitle();
    case ButtonType::other: return L10n::tabBarOtherTitle();
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString iconName(ButtonType type)
{
    switch (type) {
    case ButtonType::equities: return QStringLiteral("tbEquities");
    case ButtonType::internationalMarkets: return QStringLiteral("tbMarkets");
    case ButtonType::watchlist: return QStringLiteral("tbWatchlist");
    case ButtonType::mostActive: return QStringLiteral("moreMostActive");
    case ButtonType::other: return QStringLiteral("tbMore");
    }
    return {};
}

QString selectedIconName(ButtonType type)
{
    // For equities this gives "tbEquitiesSelected", so each icon needs a second image with that
    // suffix.
    return iconName(type) + QStringLiteral("Selected");
}

bool requiresAuthorization(ButtonType type)
{
    return type == ButtonType::watchlist || type == ButtonType::mostActive;
}

} // namespace K::TabBar
