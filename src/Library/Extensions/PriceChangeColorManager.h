#pragma once

#include <QColor>

#include <memory>
#include <utility>

class PriceChangeColorManagerDelegate;

// Tints price-change cells by how large a change is within the list's range: gains in green and
// losses in red, from 60 % opacity for a tiny change to full opacity for the largest one.
class PriceChangeColorManager
{
public:
    // min and max of the list's changes.
    using MinMax = std::pair<double, double>;

    explicit PriceChangeColorManager(MinMax minMaxPrice);

    // The delegate is held weakly: a data source that goes away is simply no longer told.
    void setDelegate(std::weak_ptr<PriceChangeColorManagerDelegate> delegate) { delegate_ = std::move(delegate); }
    const MinMax& minMaxPrice() const { return minMaxPrice_; }

    // Widens the range when the change lies outside it, and then tells the delegate.
    void update(double change);
    // #F9F9F9 for no change; #008675 for gains and #971B30 for losses, with an opacity from 0.6
    // to 1.0 by the change's share of the range's bound (full opacity when that bound is 0).
    QColor color(double change) const;

private:
    std::weak_ptr<PriceChangeColorManagerDelegate> delegate_;
    MinMax minMaxPrice_;
};
