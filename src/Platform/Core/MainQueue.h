#pragma once

#include <functional>

// The main thread's queue: the thread that runs Qt's event loop (the GUI thread).
// async() posts a task to run there on a later pass of the event loop, FIFO, from any thread.
class MainQueue
{
public:
    static void async(std::function<void()> task);
    // Runs the task at once when called on the main thread, otherwise posts it.
    static void asyncOrNow(std::function<void()> task);
    static bool isMainThread();
};
