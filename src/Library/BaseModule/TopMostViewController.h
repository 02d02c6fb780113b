#pragma once

namespace ui {
class ViewController;
class Window;
} // namespace ui

// The controller on top, starting from c: a tab-bar controller is followed into its selected
// page, a navigation controller into its visible controller, any other controller into the one it
// presents. A container without a selected or visible controller ends the walk.
ui::ViewController* topMostViewController(ui::ViewController* c);

// The controller on top of the window: the top-most controller of the last layer presented in it,
// whichever controller presented that layer, or of the root when nothing is presented; null
// without a window or root. Walking from the root alone misses a layer that a controller off the
// visible path presented (the More menu presents the log screens while a page pushed over it is
// shown).
ui::ViewController* windowTopMostViewController(ui::Window* window);

// The top-most controller of the key window (windowTopMostViewController), or null without a key
// window or root.
ui::ViewController* keyWindowTopMostViewController();

// Whether the top-most controller of the key window is this controller's parent (both absent
// counts as true).
bool isParentOnTop(const ui::ViewController* controller);
