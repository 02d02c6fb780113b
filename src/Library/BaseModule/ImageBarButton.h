#pragma once

#include "Library/BaseModule/NavigationBarButtonType.h"

#include <functional>

class ProgressButton;

namespace ui {
class ViewController;
}

// Appends a 44 by 44 point button showing the kind's image (in its normal state only) to the
// controller's left or right navigation items, after those already there. A tap runs the action.
// The navigation item owns the returned button.
enum class BarSide { left, right };
ProgressButton* appendImageBarButton(ui::ViewController* controller, BarSide side, NavigationBarButtonType type,
                                     std::function<void()> action);
