/*
 * Hands each message to the delegate on a thread of its own and collects the replies in a record
 * that the test and the thread share. One lock guards the delegate and stays held through every
 * call to it; a second guards just the list of threads.
 */
#include "support/TestWatchSession.h"

#include "Platform/Core/MainQueue.h"

int TestWatchSession::Delivery::replyCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(replies_.size());
}

std::vector<QVariantMap> TestWatchSession::Delivery::replies() const
{
    std::lock_guard lock(mutex_);
    return replies_;
}

void TestWatchSession::Delivery::record(const QVariantMap& reply)
{
    // Noted before the reply is stored, so a test that sees the reply also sees the flag.
    if (!MainQueue::isMainThread()) {
        offMainThreadReply_ = true;
    }
    std::lock_guard lock(mutex_);
    replies_.push_back(reply);
}

TestWatchSession::~TestWatchSession()
{
    // The threads use this object's members, and destroying a joinable std::thread would end the
    // program.
    joinDeliveries();
}

std::shared_ptr<const TestWatchSession::Delivery> TestWatchSession::send(const QVariantMap& message)
{
    auto delivery = std::make_shared<Delivery>();
    std::thread thread([this, message, delivery] {
        {
            std::lock_guard lock(delegateMutex_);
            if (delegate_) {
                delegate_->sessionDidReceiveMessage(*this, message,
                                                    [delivery](const QVariantMap& reply) { delivery->record(reply); });
            }
        }
        delivery->delegateReturned_ = true;
    });
    std::lock_guard lock(threadsMutex_);
    threads_.push_back(std::move(thread));
    return delivery;
}

void TestWatchSession::joinDeliveries()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        // Taken out first, so that joining holds no lock that a delegate calling send() would
        // need.
        threads.swap(threads_);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void TestWatchSession::setDelegate(WatchSessionDelegate* delegate)
{
    std::lock_guard lock(delegateMutex_);
    delegate_ = delegate;
}

WatchSessionDelegate* TestWatchSession::delegate() const
{
    std::lock_guard lock(delegateMutex_);
    return delegate_;
}

void TestWatchSession::activate()
{
    std::lock_guard lock(delegateMutex_);
    if (delegate_) {
        delegate_->sessionActivationDidComplete(true);
    }
}
