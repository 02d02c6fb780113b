/*
 * Keeps the routes in the order added and finds the first whose pattern matches the whole path and
 * whose method agrees.
 */
#include "Router.h"

void Router::add(const std::string& method, const std::string& pattern, Access access, Handler handler)
{
    routes_.push_back(Route { method, std::regex(pattern), access, std::move(handler) });
}

const Router::Route* Router::find(const std::string& method, const std::string& path, std::smatch& match,
                                  bool& pathKnown) const
{
    pathKnown = false;
    for (const Route& candidate : routes_) {
        if (!std::regex_match(path, match, candidate.pattern)) {
            continue;
        }
        // Set before the method test, so a caller can tell a wrong method from an unknown path.
        pathKnown = true;
        if (candidate.method == method) {
            return &candidate;
        }
    }
    return nullptr;
}
