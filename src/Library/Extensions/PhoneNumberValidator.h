#pragma once

#include "Library/Extensions/Validator.h"

#include <QString>

// A phone number: only the characters "+0123456789#*" (the empty text included); otherwise the
// error invalidPhoneNumber (903). The number itself is never changed.
class PhoneNumberValidator : public Validator<QString>
{
public:
    std::optional<ErrorBuilder> validate(const QString& input) const override;
};
