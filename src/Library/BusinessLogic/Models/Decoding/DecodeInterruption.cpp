/*
 * Chains stop checks per thread through previous_; only the innermost counts records and is asked.
 */
#include "DecodeInterruption.h"

#include <utility>

namespace {

thread_local DecodeInterruption* installed = nullptr;

} // namespace

DecodeInterruption::DecodeInterruption(std::function<bool()> stop)
    : stop_(std::move(stop))
    , previous_(installed)
{
    installed = this;
}

DecodeInterruption::~DecodeInterruption()
{
    // Needs destruction in reverse order on the constructing thread, or installed could be left
    // dangling.
    installed = previous_;
}

bool DecodeInterruption::requestedAtRecord()
{
    if (!installed || ++installed->records_ % kStride != 0) {
        return false;
    }
    return installed->stop_ && installed->stop_();
}
