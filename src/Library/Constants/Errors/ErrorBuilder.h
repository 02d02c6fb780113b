#pragma once

#include "Library/Constants/Errors/ErrorsConstant.h"

#include <QString>

#include <optional>

// The application's one error type. An ErrorBuilder carries either one of the application's
// codes (K::ErrorsConstant), or an error that came from elsewhere (the HTTP client, the system)
// and travels through the same error channels unchanged; readers treat the latter as "some
// other error".
//
// The user texts of the application's codes are looked up on every read in the string table
// "ErrorsLocalizationTable" under "error.description.code.<code>" and
// "error.reason.code.<code>"; a key the table lacks reads as the key text itself.
class ErrorBuilder
{
public:
    static constexpr const char* kDomain = "CorvaneProd.ErrorBuilder";
    static constexpr const char* kTableName = "ErrorsLocalizationTable";

    explicit ErrorBuilder(K::ErrorsConstant errorConstant);

    // An error from outside the application's codes, with its own domain, code and texts.
    static ErrorBuilder otherError(QString domain, int code, QString description, QString failureReason = {});

    // The application's code; no value for an error from elsewhere.
    std::optional<K::ErrorsConstant> errorConstant() const { return errorConstant_; }
    bool is(K::ErrorsConstant code) const { return errorConstant_ == code; }

    // "CorvaneProd.ErrorBuilder" for the application's codes, the origin's domain otherwise.
    QString domain() const;
    // The raw value of the code (for example 404), or the origin's code.
    int code() const;
    // What alerts show: the localized description of the code.
    QString localizedDescription() const;
    QString localizedFailureReason() const;

    // The keys under which the texts of a code are looked up.
    static QString descriptionKey(K::ErrorsConstant code);
    static QString failureReasonKey(K::ErrorsConstant code);

    // Same domain and same code, whatever instance carries them.
    friend bool operator==(const ErrorBuilder& lhs, const ErrorBuilder& rhs)
    {
        return lhs.code() == rhs.code() && lhs.domain() == rhs.domain();
    }

private:
    ErrorBuilder() = default;

    std::optional<K::ErrorsConstant> errorConstant_;
    QString otherDomain_;
    int otherCode_ = 0;
    QString otherDescription_;
    QString otherFailureReason_;
};
