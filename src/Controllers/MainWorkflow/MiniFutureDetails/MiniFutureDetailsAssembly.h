#pragma once

#include <QString>

namespace ui {
class ViewController;
}

// Builds the detail page of one mini-future. The caller owns the returned controller until it
// shows it.
class MiniFutureDetailsAssembly
{
public:
    virtual ~MiniFutureDetailsAssembly() = default;

    virtual ui::ViewController* buildModule(const QString& miniFutureId) = 0;
};
