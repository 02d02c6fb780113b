#pragma once

#include "Library/Extensions/PriceChangeColorManager.h"

#include <memory>

// A list row's record with the list's shared colour manager, which a list of price changes may
// carry (null when it has none).
template<typename Model>
struct ColorManagedItem {
    Model model;
    std::shared_ptr<PriceChangeColorManager> colorManager;
};
