#pragma once

#include "Library/Extensions/Validator.h"

#include <QString>

// An e-mail address: the whole text must read name@domain.tld with a top-level part of at least
// two letters; otherwise the error invalidEmail (101).
class EmailValidator : public Validator<QString>
{
public:
    std::optional<ErrorBuilder> validate(const QString& input) const override;
};
