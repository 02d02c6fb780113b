#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QJsonValue>

#include <variant>

namespace K {

// The outcome of one HTTP exchange as the reply handling sees it: the parsed JSON value (an
// object or a list), an error, or "send the same request again".
struct RequestResultRetry {
    friend bool operator==(const RequestResultRetry&, const RequestResultRetry&) = default;
};

using RequestResult = std::variant<QJsonValue, ErrorBuilder, RequestResultRetry>;

} // namespace K
