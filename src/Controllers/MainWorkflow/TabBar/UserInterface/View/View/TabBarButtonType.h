#pragma once

#include <QString>

#include <optional>

namespace K::TabBar {

// The tabs, in the order of their buttons (raw value = position).
enum class ButtonType { equities = 0, internationalMarkets = 1, watchlist = 2, mostActive = 3, other = 4 };

inline constexpr int kButtonTypeCount = 5;

int rawValue(ButtonType type);
std::optional<ButtonType> buttonTypeFromRawValue(int raw);

// The localized tab title.
QString title(ButtonType type);
QString iconName(ButtonType type);
QString selectedIconName(ButtonType type);
// Whether the tab is behind the login gate.
bool requiresAuthorization(ButtonType type);

} // namespace K::TabBar
