#pragma once

#include "Library/BusinessLogic/Models/Decoding/Outcome.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

// The outcome of a mapper operation: the value, or the error that the operation fails with.
template<typename T>
using Mapped = Outcome<T, ErrorBuilder>;
