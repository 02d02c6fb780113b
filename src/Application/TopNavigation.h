#pragma once

#include <functional>

namespace ui {
class NavigationController;
class ViewController;
class Window;
} // namespace ui

// Whether the controller is shown modally: it is presented itself, its navigation controller is
// presented, or its tab-bar controller is presented by a tab-bar controller.
bool isModal(const ui::ViewController* controller);

// The controller itself when it is a navigation controller, else its enclosing one (or none).
ui::NavigationController* enclosingNavigationController(ui::ViewController* controller);

// Finds the navigation controller on top of the window, clearing a modal screen first: when the
// top-most controller is shown modally it is dismissed without animation, and the action runs in
// the dismissal's completion with the navigation controller then on top; otherwise the action
// runs at once. Without a window or a root controller nothing runs; the action may be given no
// navigation controller.
void withTopNavigationController(ui::Window* window, std::function<void(ui::NavigationController*)> action);
