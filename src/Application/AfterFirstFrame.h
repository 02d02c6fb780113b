#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Work that waits until the process has put its first frame on screen: start-up steps that the
// first screen does not need. Once the first widget has been painted, the work runs on the main
// thread on the next pass of the event loop (after the frame has been flushed), in the order it
// was given; work given later runs on a later pass. Work with a latest time runs then should no
// frame come before (a window that starts minimised). Main thread only, with the Qt application
// object running.
class AfterFirstFrame : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<void()>;

    static void run(Work work, std::chrono::milliseconds latest = std::chrono::milliseconds::zero());
    // Whether the first frame has been painted.
    static bool hasPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstFrame();
    static AfterFirstFrame* shared();

    void runPending();

    struct Item {
        Work work;
        std::shared_ptr<bool> done;
    };
    std::vector<Item> pending_;
    bool painted_ = false;
};
