#pragma once

#include "DecodingError.h"
#include "Outcome.h"

// The outcome of decoding one JSON value: the value, or the decoder's error.
template<typename T>
using Decoded = Outcome<T, DecodingError>;
