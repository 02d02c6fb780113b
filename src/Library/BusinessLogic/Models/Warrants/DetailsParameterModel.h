#pragma once

#include "Library/Constants/WarrantDetails.h"

#include <QString>

#include <optional>

// One labelled key figure of a detail page, as the pages build it: which figure, its text, and an
// optional second, smaller line shown under the value.
struct DetailsParameterModel {
    K::WarrantDetails::ParameterType parameter = K::WarrantDetails::ParameterType::valor;
    QString value;
    std::optional<QString> extraValue;

    friend bool operator==(const DetailsParameterModel&, const DetailsParameterModel&) = default;
};
