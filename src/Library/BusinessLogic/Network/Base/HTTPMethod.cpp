/*
 * Maps each method to its wire name.
 */
#include "Library/BusinessLogic/Network/Base/HTTPMethod.h"

QByteArray httpMethodName(HTTPMethod method)
{
    switch (method) {
    case HTTPMethod::get: return QByteArrayLiteral("GET");
    case HTTPMethod::post: return QByteArrayLiteral("POST");
    case HTTPMethod::put: return QByteArrayLiteral("PUT");
    case HTTPMethod::delete_: return QByteArrayLiteral("DELETE");
    case HTTPMethod::head: return QByteArrayLiteral("HEAD");
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about an unhandled one.
    return QByteArrayLiteral("GET");
}
