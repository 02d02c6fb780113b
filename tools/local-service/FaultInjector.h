#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Faults that tests arm for the next requests of a route: a canned status and body (and, for a
// redirect, its target), a delay before the reply, or a dropped connection. A rule's path matches exactly, or as a
// prefix when it ends with "*"; an empty method matches every method. Thread-safe.
class FaultInjector
{
public:
    struct Decision {
        int delayMilliseconds = 0;
        bool drop = false;
        std::optional<int> status;
        std::string body;
        std::string location; // the "Location" field of the canned reply; none when empty
    };

    // count < 0 arms the rule until the rules are cleared.
    void addStatus(const std::string& method, const std::string& path, int count, int status, const std::string& body,
                   const std::string& location = {});
    void addDelay(const std::string& method, const std::string& path, int count, int milliseconds);
    void addDrop(const std::string& method, const std::string& path, int count);
    void clear();

    // Consumes one use of the first matching rule of each kind.
    Decision take(const std::string& method, const std::string& path);

private:
    enum class Kind { Status, Delay, Drop };
    struct Rule {
        Kind kind;
        std::string method;
        std::string path;
        int remaining;
        int status = 0;
        std::string body;
        int delayMilliseconds = 0;
        std::string location;
    };

    void add(Rule rule);

    std::mutex mutex_;
    std::vector<Rule> rules_;
};
