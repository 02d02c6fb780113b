#pragma once

#include <QString>

// The product (an underlying share or index) a warrant or mini-future filter is limited to. It
// has no JSON form of its own: the filter screens build it from the products they list.
struct ProductFilterModel {
    QString id;    // sent as "filter.productId"
    QString title; // the first of the filter titles, when not empty

    friend bool operator==(const ProductFilterModel&, const ProductFilterModel&) = default;
};
