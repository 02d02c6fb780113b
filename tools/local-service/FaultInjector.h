#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Faults that tests arm for the next requests of a route: a canned status and body (and, for a
// redirect, its target), a delay before the reply, a dropped connection, or a reply cut off
// half-way through its body. A rule's path matches exactly, or as a prefix when it ends with "*";
// an empty method matches every method. Thread-safe.
class FaultInjector
{
public:
    struct Decision {
        int delayMilliseconds = 0;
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
    void addDrop(const std::string& method, const std::string& path, int count);
    void addCut(const std::string& method, const std::string& path, int count, bool chunked);
    void clear();

    // Consumes one use of the first matching rule of each kind.
    Decision take(const std::string& method, const std::string& path);

private:
    enum class Kind { Status, Delay, Drop, Cut };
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
    };

    void add(Rule rule);

    std::mutex mutex_;
    std::vector<Rule> rules_;
};
