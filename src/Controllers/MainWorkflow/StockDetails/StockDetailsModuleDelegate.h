#pragma once

// What the product detail page tells whoever opened it: nothing yet; the presenter holds the
// opener weakly under this interface.
class StockDetailsModuleDelegate
{
public:
    virtual ~StockDetailsModuleDelegate() = default;
};
