#include "Library/Extensions/EmailValidator.h"

#include <QRegularExpression>

std::optional<ErrorBuilder> EmailValidator::validate(const QString& input) const
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}")));
    if (pattern.match(input).hasMatch()) {
        return std::nullopt;
    }
    return ErrorBuilder(K::ErrorsConstant::invalidEmail);
}
