#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <optional>

// Checks one kind of input: no value when it is valid, the error to show when it is not.
template<typename Input>
class Validator
{
public:
    virtual ~Validator() = default;
    virtual std::optional<ErrorBuilder> validate(const Input& input) const = 0;
};
