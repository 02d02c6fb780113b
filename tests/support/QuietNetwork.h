#pragma once

// Waiting for the network to go quiet: no request in flight, no reply still being read on the
// decoding thread, and what they delivered to the main thread handled, including the requests
// that handling started in turn.

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "support/Waits.h"

namespace testwait {

[[nodiscard]] inline bool waitForQuietNetwork(const NetworkTransport& transport,
                                              std::chrono::milliseconds deadline = kDeadline)
{
    const QDeadlineTimer end { deadline };
    const auto quiet = [&transport] { return transport.requestsInFlight() == 0 && ReplyDecoding::idle(); };
    for (;;) {
        if (!waitUntil(quiet, std::chrono::milliseconds(std::max<qint64>(end.remainingTime(), 0)))) {
            return false;
        }
        drainPostedEvents();
        if (quiet()) {
            return true;
        }
    }
}

} // namespace testwait
