/*
 * Answers the questions asked of an error from one of two sources. Whether errorConstant_ holds a
 * value decides it: if so, domain, code and texts derive from that constant, otherwise they come
 * from the stored other fields.
 */
#include "Library/Constants/Errors/ErrorBuilder.h"

#include "Platform/Core/StringTable.h"

namespace {

// The text of a key in the error table; the key itself when the table has no entry.
QString localizedErrorText(const QString& key)
{
    return StringTable::errors().localized(key);
}

} // namespace

ErrorBuilder::ErrorBuilder(K::ErrorsConstant errorConstant)
    : errorConstant_(errorConstant)
{
}

// The private default constructor leaves errorConstant_ empty, and that makes the accessors read
// the fields filled here. A code of 404 passed in therefore stays distinct from
// K::ErrorsConstant::notFound under is().
ErrorBuilder ErrorBuilder::otherError(QString domain, int code, QString description, QString failureReason)
{
    ErrorBuilder error;
    error.otherDomain_ = std::move(domain);
    error.otherCode_ = code;
    error.otherDescription_ = std::move(description);
    error.otherFailureReason_ = std::move(failureReason);
    return error;
}

QString ErrorBuilder::domain() const
{
    return errorConstant_ ? QString::fromLatin1(kDomain) : otherDomain_;
}

int ErrorBuilder::code() const
{
    return errorConstant_ ? K::rawValue(*errorConstant_) : otherCode_;
}

QString ErrorBuilder::localizedDescription() const
{
    return errorConstant_ ? localizedErrorText(descriptionKey(*errorConstant_)) : otherDescription_;
}

QString ErrorBuilder::localizedFailureReason() const
{
    return errorConstant_ ? localizedErrorText(failureReasonKey(*errorConstant_)) : otherFailureReason_;
}

// The number, not the case name, forms the key: notFound gives "error.description.code.404", so
// renumbering a code also requires new table entries.
QString ErrorBuilder::descriptionKey(K::ErrorsConstant code)
{
    return QStringLiteral("error.description.code.") + QString::number(K::rawValue(code));
}

QString ErrorBuilder::failureReasonKey(K::ErrorsConstant code)
{
    return QStringLiteral("error.reason.code.") + QString::number(K::rawValue(code));
}
