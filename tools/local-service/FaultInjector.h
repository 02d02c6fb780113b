#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Faults that tests arm for the next requests of a route: a canned status and body (and, for a
// redirect, its target), a delay before the reply, a reply held back until the tests release it, a
// dropped connection, or a reply cut off half-way through its body. A rule's path matches exactly, or as a prefix when
// it ends with "*"; an empty method matches every method. Thread-safe.
class FaultInjector
{
public:
    struct Decision {
        int delayMilliseconds = 0;
        // Held until the first release() after its rule was armed (at once if that has been).
        std::optional<std::uint64_t> heldFrom;
        bool drop = false;
        std::optional<int> status;
        std::string body;
        std::string location; // the "Location" field of the canned reply; none when empty
        // The route's reply is cut after half of its body and the connection closed: with its
        // full length announced, or sent in chunks without the last.
        enum class Cut { None, Announced, Chunked } cut = Cut::None;
    };

    // count < 0 arms the rule until the rules are cleared.
    void addStatus(const std::string& method, const std::string& path, int count, int status, const std::string& body,
                   const std::string& location = {});
    void addDelay(const std::string& method, const std::string& path, int count, int milliseconds);
    void addHold(const std::string& method, const std::string& path, int count);
    void addDrop(const std::string& method, const std::string& path, int count);
    void addCut(const std::string& method, const std::string& path, int count, bool chunked);
    // Clears every rule and releases the held replies.
    void clear();

    // Lets every held reply go on.
    void release();
    // Blocks until a release after the hold rule was armed, or until the guard has passed (a test
    // that never releases only slows itself down).
    void waitForRelease(const Decision& decision, std::chrono::milliseconds guard);
    // Consumes one use of the first matching rule of each kind.
    Decision take(const std::string& method, const std::string& path);

private:
    enum class Kind { Status, Delay, Drop, Cut, Hold };
    struct Rule {
        Kind kind;
        std::string method;
        std::string path;
        int remaining;
        int status = 0;
        std::string body;
        int delayMilliseconds = 0;
        std::string location;
        bool chunked = false;
        std::uint64_t armedAt = 0; // the releases before the rule was armed
    };

    void add(Rule rule);

    std::mutex mutex_;
    std::vector<Rule> rules_;
    std::uint64_t releases_ = 0;
    std::condition_variable released_;
};
