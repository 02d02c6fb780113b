#pragma once

#include <functional>

class ProgressButton;

namespace ui {
class ViewController;
}

// Appends a 44 by 44 point button to the controller's right navigation items, after those already
// there (the first appended stands at the far right). A tap runs the action, with the button
// loading, on the controller while it lives. The navigation item owns the returned button.
ProgressButton* appendRightBarButton(ui::ViewController* controller, std::function<void(ui::ViewController&)> action);
