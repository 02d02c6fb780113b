#pragma once

#include <utility>
#include <variant>

// A value of type T, or the error of type E that stopped it from being made. Nothing is ever
// half-made: a failed outcome carries no value at all.
template<typename T, typename E>
class Outcome
{
public:
    Outcome(T value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    Outcome(E error)
        : state_(std::in_place_index<1>, std::move(error))
    {
    }

    bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    const E& error() const& { return std::get<1>(state_); }
    E&& error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, E> state_;
};
