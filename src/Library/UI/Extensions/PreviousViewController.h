#pragma once

namespace ui {
class ViewController;
}

// The controller a pushed screen names in its back button: the one below it when it is on top of
// a stack of several, otherwise the stack's top (the controller itself when alone, the new top when
// it was already taken off). Null without a navigation controller or with an empty stack.
ui::ViewController* previousViewController(const ui::ViewController& controller);
