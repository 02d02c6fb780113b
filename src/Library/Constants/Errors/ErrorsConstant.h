#pragma once

#include <optional>

namespace K {

// The codes of the application's one error type. 400 to 503 follow the HTTP status numbers
// (503 stands for the missing connection, not for a server reply); 901 to 905 are the
// application's own failures of data and input; 101 and 102 belong to the login flow.
enum class ErrorsConstant : int {
    badRequest = 400,
    unauthorized = 401,
    forbidden = 403,
    notFound = 404,
    unsupportedMediaType = 415,
    serverError = 500,
    noInternetConnection = 503,
    mappingError = 901,
    missedSocketsPublicKey = 902,
    invalidPhoneNumber = 903,
    noWarrantsExist = 904,
    noMiniFuturesExist = 905,
    invalidEmail = 101,
    authorizationFailed = 102,
};

// Every code, in declaration order.
inline constexpr ErrorsConstant allErrorsConstants[] = {
    ErrorsConstant::badRequest,
    ErrorsConstant::unauthorized,
    ErrorsConstant::forbidden,
    ErrorsConstant::notFound,
    ErrorsConstant::unsupportedMediaType,
    ErrorsConstant::serverError,
    ErrorsConstant::noInternetConnection,
    ErrorsConstant::mappingError,
    ErrorsConstant::missedSocketsPublicKey,
    ErrorsConstant::invalidPhoneNumber,
    ErrorsConstant::noWarrantsExist,
    ErrorsConstant::noMiniFuturesExist,
    ErrorsConstant::invalidEmail,
    ErrorsConstant::authorizationFailed,
};

constexpr int rawValue(ErrorsConstant code)
{
    return static_cast<int>(code);
}

// The case for a code; no value for any integer that is not one of the codes above.
constexpr std::optional<ErrorsConstant> errorsConstantFromRawValue(int raw)
{
    for (ErrorsConstant code : allErrorsConstants) {
        if (rawValue(code) == raw) {
            return code;
        }
    }
    return std::nullopt;
}

} // namespace K
