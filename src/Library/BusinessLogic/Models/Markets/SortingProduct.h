#pragma once

#include <QString>

#include <concepts>

// A product that the equity and fund lists can sort: it has a display `title` and a
// `priceChangePct`. The share, fund and candlestick records satisfy it as plain values; the
// lists' cell view models do so through the same two members.
template<typename T>
concept SortingProduct = requires(const T& product)
{
    {
        product.title
        } -> std::convertible_to<QString>;
    {
        product.priceChangePct
        } -> std::convertible_to<double>;
};
