#pragma once

namespace ui {
class ViewController;
}

// The controller on top, starting from c: a tab-bar controller is followed into its selected
// page, a navigation controller into its visible controller, any other controller into the one it
// presents. A container without a selected or visible controller ends the walk.
ui::ViewController* topMostViewController(ui::ViewController* c);

// The top-most controller of the key window's root, or null without a key window or root.
ui::ViewController* keyWindowTopMostViewController();

// Whether the top-most controller of the key window is this controller's parent (both absent
// counts as true).
bool isParentOnTop(const ui::ViewController* controller);
