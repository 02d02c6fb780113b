/*
 * Keeps the armed rules in one list and, for each request, merges the first live match of each
 * kind into one Decision. take() only decides; sleeping, waiting, dropping and cutting are left to
 * its caller, so the mutex is not held through a delay. Holds rest on a counter of releases: a
 * rule notes the count when it is armed, and waitForRelease() waits until the count has passed it.
 * One mutex guards both the rules and the counter.
 */
#include "FaultInjector.h"

#include <algorithm>

namespace {

std::string normalisedPath(std::string path)
{
    if (path.empty() || path.front() != '/') {
        path.insert(path.begin(), '/');
    }
    return path;
}

bool matches(const std::string& pattern, const std::string& path)
{
    if (!pattern.empty() && pattern.back() == '*') {
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    }
    return pattern == path;
}

} // namespace

void FaultInjector::add(Rule rule)
{
    rule.path = normalisedPath(rule.path);
    std::lock_guard lock(mutex_);
    // Read under the lock that also covers the push. A rule armed at count 2 is freed when
    // release() makes it 3, and requests that take the rule later do not wait at all.
    rule.armedAt = releases_;
    rules_.push_back(std::move(rule));
}

void FaultInjector::addStatus(const std::string& method, const std::string& path, int count, int status,
                              const std::string& body, const std::string& location)
{
    add({ Kind::Status, method, path, count, status, body, 0, location });
}

void FaultInjector::addDelay(const std::string& method, const std::string& path, int count, int milliseconds)
{
    add({ Kind::Delay, method, path, count, 0, {}, milliseconds, {} });
}

void FaultInjector::addHold(const std::string& method, const std::string& path, int count)
{
    add({ Kind::Hold, method, path, count, 0, {}, 0, {} });
}

void FaultInjector::addDrop(const std::string& method, const std::string& path, int count)
{
    add({ Kind::Drop, method, path, count, 0, {}, 0, {} });
}

void FaultInjector::addCut(const std::string& method, const std::string& path, int count, bool chunked)
{
    add({ Kind::Cut, method, path, count, 0, {}, 0, {}, chunked });
}

void FaultInjector::clear()
{
    {
        // The inner block gives the lock back before release(), which locks the same non-recursive
        // mutex.
        std::lock_guard lock(mutex_);
        rules_.clear();
    }
    release();
}

void FaultInjector::release()
{
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

void FaultInjector::waitForRelease(const Decision& decision, std::chrono::milliseconds guard)
{
    if (!decision.heldFrom) {
        return;
    }
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, guard, [&] { return releases_ > *decision.heldFrom; });
}

FaultInjector::Decision FaultInjector::take(const std::string& method, const std::string& path)
{
    std::lock_guard lock(mutex_);
    Decision decision;
    // One slot per Kind, indexed by its value: a new Kind needs a larger array.
    bool seen[5] = { false, false, false, false, false };
    for (Rule& rule : rules_) {
        const auto kind = static_cast<std::size_t>(rule.kind);
        if (seen[kind] || rule.remaining == 0 || (!rule.method.empty() && rule.method != method)
            || !matches(rule.path, path)) {
            continue;
        }
        seen[kind] = true;
        // A negative count is left as it is, so the rule stays armed. Two status rules with count
        // 1 serve two matching requests, in the order they were added.
        if (rule.remaining > 0) {
            --rule.remaining;
        }
        switch (rule.kind) {
        case Kind::Status:
            decision.status = rule.status;
            decision.body = rule.body;
            decision.location = rule.location;
            break;
        case Kind::Delay: decision.delayMilliseconds = rule.delayMilliseconds; break;
        case Kind::Drop: decision.drop = true; break;
        case Kind::Hold: decision.heldFrom = rule.armedAt; break;
        case Kind::Cut: decision.cut = rule.chunked ? Decision::Cut::Chunked : Decision::Cut::Announced; break;
        }
    }
    rules_.erase(std::remove_if(rules_.begin(), rules_.end(), [](const Rule& r) { return r.remaining == 0; }),
                 rules_.end());
    return decision;
}
