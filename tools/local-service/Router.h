#pragma once

#include "ServiceState.h"

#include <httplib.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

// The route table of the local service: a method and a path pattern (a regular expression that
// must match the whole path, its groups handed to the handler) map to a handler and the access the
// route needs. Routes are tried in the order they were added; the patterns of different paths are
// kept apart, so that order never decides. A path that a route takes with another method is known,
// which tells 405 from 404. The table is filled before the servers start and only read afterwards.
class Router
{
public:
    enum class Access { Open, Token, Subscriber };

    // One request being answered; session and user are set once the caller's token is checked.
    struct Call {
        const httplib::Request& req;
        httplib::Response& res;
        std::smatch match;
        ServiceState::Session session;
        ServiceState::UserData* user = nullptr; // the caller's data when its address is a known user
    };

    using Handler = std::function<void(Call&)>;

    struct Route {
        std::string method;
        std::regex pattern;
        Access access;
        Handler handler;
    };

    void add(const std::string& method, const std::string& pattern, Access access, Handler handler);

    // The route of a request, with the pattern's groups in match; nullptr when there is none, and
    // then pathKnown tells whether a route takes the path with another method.
    const Route* find(const std::string& method, const std::string& path, std::smatch& match, bool& pathKnown) const;

private:
    std::vector<Route> routes_;
};
