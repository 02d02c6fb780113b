#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// A serial queue: one worker thread that runs its tasks one at a time in the order they were
// added (FIFO). Used by the price feed, one queue per socket. The thread starts with the first
// task: a queue that is made but never used (a screen's feed that never starts) costs no thread.
//
// Shutdown: the destructor stops accepting tasks, lets the task that is running finish,
// DISCARDS the tasks still waiting, and joins the worker. So a task never runs after the queue
// (and thus its owner, which holds the queue) is gone. Use drain() first when pending tasks
// must run (for example a final socket close).
class SerialQueue
{
public:
    explicit SerialQueue(std::string label = {});
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    // Adds a task; ignored once the queue is shutting down.
    void async(std::function<void()> task);
    // Runs the task on the worker and waits for it. Must not be called from the worker itself
    // (it would wait for itself): in that case the task runs at once, inline.
    void sync(const std::function<void()>& task);
    // Waits until every task added before this call has run.
    void drain();

    bool isCurrent() const;
    const std::string& label() const { return label_; }

private:
    void run();
    // Starts the worker when it is not running yet; under the mutex, not while stopping.
    void startWorker();

    std::string label_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread worker_; // written under the mutex
    // The worker's id, for isCurrent() from any thread without the mutex.
    std::atomic<std::thread::id> workerId_ {};
};
