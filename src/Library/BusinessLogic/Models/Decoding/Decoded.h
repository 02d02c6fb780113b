#pragma once

#include "DecodingError.h"

#include <utility>
#include <variant>

// The outcome of decoding one JSON value: the value, or the decoder's error. Nothing is ever
// half-filled: a failed decoding carries no value at all.
template <typename T>
class Decoded
{
public:
    Decoded(T value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    Decoded(DecodingError error)
        : state_(std::in_place_index<1>, std::move(error))
    {
    }

    bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    const DecodingError& error() const& { return std::get<1>(state_); }
    DecodingError&& error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, DecodingError> state_;
};
