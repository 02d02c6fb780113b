#pragma once

namespace ui {

// An attribute of a view's frame that a layout constraint ties: its edges, its centre on one axis,
// or its size on one axis. Left, right, centre x and width are horizontal; the rest vertical.
enum class LayoutAttribute { left, right, top, bottom, centerX, centerY, width, height };

} // namespace ui
