#pragma once

#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Holds the decoding thread (ReplyDecoding) from its making until release() or its end, so that
// a test can close a screen while the screen's reply waits there.
class HeldDecoding
{
public:
    HeldDecoding()
    {
        ReplyDecoding::async([released = released_] {
            while (!released->load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~HeldDecoding() { release(); }

    HeldDecoding(const HeldDecoding&) = delete;
    HeldDecoding& operator=(const HeldDecoding&) = delete;

    void release() { released_->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};
