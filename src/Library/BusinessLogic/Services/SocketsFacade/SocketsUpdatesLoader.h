#pragma once

// The interactor side of a live screen: starts and stops its price feed. A screen starts when its
// view has appeared and when it comes back to the foreground on top of its navigation, and stops
// when its view will disappear and when the application enters the background.
class SocketsUpdatesLoader
{
public:
    virtual ~SocketsUpdatesLoader() = default;

    // Does nothing while the feed is starting or running.
    virtual void startUpdates() = 0;
    // Does nothing while the feed is stopped.
    virtual void stopUpdates() = 0;
};
