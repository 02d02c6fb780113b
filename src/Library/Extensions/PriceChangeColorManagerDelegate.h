#pragma once

// Told when the colour manager's range widens, so that every cell is recoloured.
class PriceChangeColorManagerDelegate
{
public:
    virtual ~PriceChangeColorManagerDelegate() = default;
    virtual void priceChangeRangeDidChange() = 0;
};
