#pragma once

#include "Library/Constants/Pairs.h"

namespace ui {
class ViewController;
}

// Builds one page of pairs: the currency pairs or the precious metals. The caller owns the returned
// controller until it shows it.
class PairsAssembly
{
public:
    virtual ~PairsAssembly() = default;

    virtual ui::ViewController* buildModule(K::Pairs::ContentType type) = 0;
};
