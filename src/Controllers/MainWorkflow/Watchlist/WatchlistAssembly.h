#pragma once

namespace ui {
class ViewController;
}

// Builds the watchlist tab's screen, fully wired. The caller owns the returned controller until it
// shows it.
class WatchlistAssembly
{
public:
    virtual ~WatchlistAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
