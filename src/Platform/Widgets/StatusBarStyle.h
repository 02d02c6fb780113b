#pragma once

namespace ui {

// How the status bar draws over a screen: the system's choice, light text for dark screens, or
// dark text for light screens.
enum class StatusBarStyle { standard, lightContent, darkContent };

} // namespace ui
