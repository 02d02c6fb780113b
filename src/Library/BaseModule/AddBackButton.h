#pragma once

#include <QString>

#include <functional>
#include <optional>

class BackButton;

namespace ui {
class NavigationItem;
}

// Puts a back button (titled, running the action on a tap) first among the item's left items.
BackButton* addBackButton(ui::NavigationItem* item, const std::optional<QString>& title, std::function<void()> action);
