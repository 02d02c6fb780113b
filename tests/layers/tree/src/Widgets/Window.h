#pragma once

#include "Core/Clock.h"

class QWidget;

struct Shared { };

namespace ui {

class Window final : public QWidget {
public:
    Clock clock;
};

} // namespace ui
