#pragma once

#include "Core/Clock.h"
#include "Model/Record.h"

namespace ui {
class Window;
}

class HomeScreen {
    ui::Window* window = nullptr;
    Record record;
};
