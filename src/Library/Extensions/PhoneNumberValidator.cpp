/*
 * Looks up each character in a fixed set and stops at the first one outside it, so spaces, hyphens
 * and brackets are refused.
 */
#include "Library/Extensions/PhoneNumberValidator.h"

std::optional<ErrorBuilder> PhoneNumberValidator::validate(const QString& input) const
{
    static const QString allowed = QStringLiteral("+0123456789#*");
    for (const QChar character : input) {
        if (!allowed.contains(character)) {
            return ErrorBuilder(K::ErrorsConstant::invalidPhoneNumber);
        }
    }
    return std::nullopt;
}
