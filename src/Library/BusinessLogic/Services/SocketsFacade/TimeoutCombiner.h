#pragma once

#include "ActionTimeOutValidator.h"

#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// Collects updates that arrive on a socket queue and hands the whole collection, in arrival
// order, to one delivery handler once per interval, from a repeating timer on the thread that
// started it (the main thread). An interval without updates delivers nothing; a batch that finds
// no delivery handler is discarded. The timer stops when the combiner is destroyed.
//
// The lock guards the batch and the handler and is held while the handler runs, so an add()
// during a delivery waits until the handler returns: a handler must not wait for the socket
// queue. The lock is recursive, so a handler may add or set the handler again.
template<typename T>
class TimeoutCombiner
{
public:
    using ReceiveBlock = std::function<void(const std::vector<T>&)>;

    explicit TimeoutCombiner(double interval)
        : interval_(interval)
    {
        startTimer();
    }

    ~TimeoutCombiner() = default;

    TimeoutCombiner(const TimeoutCombiner&) = delete;
    TimeoutCombiner& operator=(const TimeoutCombiner&) = delete;

    // A new repeating timer on the calling thread's event loop that flushes every interval. An
    // earlier timer is stopped and replaced.
    void startTimer()
    {
        timer_ = std::make_unique<QTimer>();
        // Precise: Qt moves coarse timers onto shared boundaries, so every list's batch, refresh
        // and clock would come in the same turn of the event loop and hold it for all of them.
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(static_cast<int>(std::lround(interval_ * 1000.0)));
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { flush(); });
        timer_->start();
    }

    // Sets the period and restarts the timer: pending updates stay, and the next delivery comes
    // one full new interval after the call.
    void setInterval(double interval)
    {
        interval_ = interval;
        timer_.reset();
        startTimer();
    }

    double interval() const { return interval_; }

    // Delivers and empties the pending batch.
    void flush()
    {
        std::lock_guard lock(syncObj_);
        if (combinedElements_.empty()) {
            // A quiet interval: the storage kept for the next batch goes back.
            std::vector<T>().swap(combinedElements_);
            return;
        }
        std::vector<T> batch;
        batch.swap(combinedElements_);
        // A copy, so that a handler which replaces itself keeps running intact.
        if (const ReceiveBlock block = receiveBlock_) {
            block(batch);
        }
        keepStorage(batch);
    }

    // Appends one element.
    void add(T&& element)
    {
        std::lock_guard lock(syncObj_);
        combinedElements_.push_back(std::move(element));
        // The next element's place is fetched for writing while the next update is decoded
        // (the memory was last read by the thread the batch went to).
        if (combinedElements_.size() < combinedElements_.capacity()) {
            const char* next = reinterpret_cast<const char*>(combinedElements_.data() + combinedElements_.size());
            for (std::size_t offset = 0; offset < sizeof(T); offset += 64) {
                __builtin_prefetch(next + offset, 1);
            }
        }
    }

    // Appends an element and then a list of elements, in order.
    void add(std::optional<T> element, std::optional<std::vector<T>> elements = std::nullopt)
    {
        if (element) {
            std::lock_guard lock(syncObj_);
            combinedElements_.push_back(std::move(*element));
        }
        if (elements) {
            std::lock_guard lock(syncObj_);
            combinedElements_.insert(combinedElements_.end(), std::make_move_iterator(elements->begin()),
                                     std::make_move_iterator(elements->end()));
        }
    }

    void setReceiveBlock(ReceiveBlock block)
    {
        std::lock_guard lock(syncObj_);
        receiveBlock_ = std::move(block);
    }

    // Held for the screens' own use (a throttle with the defaults); the combiner does not consult it.
    ActionTimeOutValidator timeOutValidator;

private:
    // The next batch fills the delivered one's storage: a fast feed then neither grows a vector
    // from nothing nor writes into fresh memory for every batch. Storage that a batch fills less
    // than a quarter of is given back, and so is the storage at an interval without updates.
    void keepStorage(std::vector<T>& delivered)
    {
        const std::size_t used = delivered.size();
        delivered.clear();
        if (used >= delivered.capacity() / 4 && combinedElements_.empty()
            && combinedElements_.capacity() < delivered.capacity()) {
            combinedElements_.swap(delivered);
        }
    }

    double interval_;
    std::vector<T> combinedElements_;
    std::unique_ptr<QTimer> timer_;
    ReceiveBlock receiveBlock_;
    std::recursive_mutex syncObj_;
};
