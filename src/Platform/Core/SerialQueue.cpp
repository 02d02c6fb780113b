#include "Platform/Core/SerialQueue.h"

#include <future>
#include <memory>

SerialQueue::SerialQueue(std::string label)
    : label_(std::move(label))
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    // No task can start the worker any more: reading it without the mutex is safe.
    if (worker_.joinable()) {
        if (isCurrent()) {
            worker_.detach(); // destroyed from its own task: cannot join itself
        } else {
            worker_.join();
        }
    }
}

void SerialQueue::async(std::function<void()> task)
{
    if (!task) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        startWorker();
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void SerialQueue::sync(const std::function<void()>& task)
{
    if (isCurrent()) {
        task();
        return;
    }
    // The promise travels with the task, which holds the only reference: if shutdown discards the
    // task, the promise is destroyed with it and the waiting caller is released (a broken promise)
    // instead of waiting forever.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        startWorker();
        tasks_.push_back([&task, done = std::move(done)] {
            task();
            done->set_value();
        });
    }
    wake_.notify_one();
    finished.wait();
}

void SerialQueue::drain()
{
    sync([] {});
}

bool SerialQueue::isCurrent() const
{
    return std::this_thread::get_id() == workerId_.load(std::memory_order_acquire);
}

void SerialQueue::startWorker()
{
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { run(); });
        workerId_.store(worker_.get_id(), std::memory_order_release);
    }
}

void SerialQueue::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}
