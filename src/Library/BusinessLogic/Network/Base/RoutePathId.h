#pragma once

#include <QString>
#include <QStringView>

// Identifiers placed in a route path must be decimal integers: an optional "-" followed by one
// or more ASCII digits. Anything else could change the route the request reaches ("../", "?",
// "/"), so services refuse it with the bad-request error before sending anything.
class RoutePathId
{
public:
    RoutePathId() = delete;

    static bool isValid(QStringView id);
};
