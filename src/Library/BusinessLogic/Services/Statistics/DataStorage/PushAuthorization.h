#pragma once

#include "Platform/Core/UserNotificationCenter.h"

#include <chrono>

// Whether the user allows notifications: asks the centre for its settings and waits for the
// answer at most `timeout`; a later answer is lost and the result is false. Only "authorized"
// counts (provisional and ephemeral do not). Blocks the calling thread.
bool isPushAuthorized(UserNotificationCenter& center = UserNotificationCenter::current(),
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(500));
