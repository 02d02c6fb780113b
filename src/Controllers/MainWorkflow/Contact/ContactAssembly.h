#pragma once

namespace ui {
class ViewController;
}

// Builds the contact page, ready to be pushed. The caller owns the returned controller until it
// shows it.
class ContactAssembly
{
public:
    virtual ~ContactAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
