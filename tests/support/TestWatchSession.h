#pragma once

#include "Platform/Core/WatchSession.h"
#include "Platform/Core/WatchSessionDelegate.h"

#include <QVariantMap>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A watch session driven by a test: it delivers each message to its delegate on a thread of its
// own, as the platform's session does, and records what the reply handler was given. Whether a
// watch is paired and the watch application installed are settable (both true at first); the
// session reports itself supported, and activating it tells the delegate so.
class TestWatchSession : public WatchSession
{
public:
    // One message handed to the delegate and what became of it. Safe to read from any thread.
    class Delivery
    {
    public:
        // Whether the delegate call has returned (the session thread is done with it).
        bool delegateReturned() const { return delegateReturned_; }
        int replyCount() const;
        // Every reply, in the order they came.
        std::vector<QVariantMap> replies() const;
        // Whether every reply came on the main thread.
        bool repliedOnMainThread() const { return !offMainThreadReply_; }

    private:
        friend class TestWatchSession;

        void record(const QVariantMap& reply);

        mutable std::mutex mutex_;
        std::vector<QVariantMap> replies_;
        std::atomic<bool> delegateReturned_ { false };
        std::atomic<bool> offMainThreadReply_ { false };
    };

    TestWatchSession() = default;
    // Waits for the session's threads.
    ~TestWatchSession() override;

    TestWatchSession(const TestWatchSession&) = delete;
    TestWatchSession& operator=(const TestWatchSession&) = delete;

    void setPaired(bool paired) { paired_ = paired; }
    void setWatchAppInstalled(bool installed) { installed_ = installed; }

    // Hands the message to the delegate on a new thread and returns at once; without a delegate
    // the message is dropped (the delivery's delegate call counts as returned).
    std::shared_ptr<const Delivery> send(const QVariantMap& message);
    // Waits until every delegate call made so far has returned.
    void joinDeliveries();

    bool isSupported() const override { return true; }
    bool isPaired() const override { return paired_; }
    bool isWatchAppInstalled() const override { return installed_; }
    void setDelegate(WatchSessionDelegate* delegate) override;
    WatchSessionDelegate* delegate() const override;
    void activate() override;

private:
    std::atomic<bool> paired_ { true };
    std::atomic<bool> installed_ { true };
    // Held during every delegate call, so that setDelegate() waits for one in progress.
    mutable std::recursive_mutex delegateMutex_;
    WatchSessionDelegate* delegate_ = nullptr;
    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;
};
