#pragma once

#include <QByteArray>

// The HTTP methods the transport services use.
enum class HTTPMethod {
    get,
    post,
    put,
    delete_,
    head,
};

// The method's name on the wire ("GET", "POST", ...).
QByteArray httpMethodName(HTTPMethod method);
