#include "Library/Extensions/PriceChangeColorManager.h"
#include "Library/Extensions/PriceChangeColorManagerDelegate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class CountingDelegate : public PriceChangeColorManagerDelegate
{
public:
    void priceChangeRangeDidChange() override { ++calls; }
    int calls = 0;
};

TEST(PriceChangeColorManager, ColoursByShareOfTheRange)
{
    const PriceChangeColorManager manager({ -2.0, 4.0 });
    const QColor gain(0x00, 0x86, 0x75);
    const QColor loss(0x97, 0x1B, 0x30);
    const std::tuple<double, QColor, double> cases[] = {
        { 4.0, gain, 1.0 },
        { 1.0, gain, 0.7 },
        { -1.0, loss, 0.8 },
        { -2.0, loss, 1.0 },
        { 0.0, QColor(0xF9, 0xF9, 0xF9), 1.0 },
        { std::numeric_limits<double>::quiet_NaN(), QColor(0xF9, 0xF9, 0xF9), 1.0 },
        { 8.0, gain, 1.0 },  // beyond the bound: clamped to full opacity
        { 1e-9, gain, 0.6 }, // a tiny change
    };
    for (const auto& [change, colour, opacity] : cases) {
        const QColor result = manager.color(change);
        EXPECT_EQ(result.rgb(), colour.rgb()) << change;
        EXPECT_NEAR(result.alphaF(), opacity, 0.005) << change;
    }
}

TEST(PriceChangeColorManager, ZeroBoundGivesFullOpacity)
{
    const PriceChangeColorManager manager({ 0.0, 0.0 });
    EXPECT_NEAR(manager.color(1.0).alphaF(), 1.0, 0.005);
    EXPECT_NEAR(manager.color(-1.0).alphaF(), 1.0, 0.005);
}

TEST(PriceChangeColorManager, WideningTellsTheDelegateOnce)
{
    PriceChangeColorManager manager({ -2.0, 4.0 });
    auto delegate = std::make_shared<CountingDelegate>();
    manager.setDelegate(delegate);

    manager.update(5.0);
    EXPECT_EQ(manager.minMaxPrice(), std::make_pair(-2.0, 5.0));
    EXPECT_EQ(delegate->calls, 1);

    manager.update(3.0);
    EXPECT_EQ(manager.minMaxPrice(), std::make_pair(-2.0, 5.0));
    EXPECT_EQ(delegate->calls, 1);

    manager.update(-3.0);
    EXPECT_EQ(manager.minMaxPrice(), std::make_pair(-3.0, 5.0));
    EXPECT_EQ(delegate->calls, 2);

    // A delegate that is gone is not called.
    delegate.reset();
    manager.update(10.0);
    EXPECT_EQ(manager.minMaxPrice().second, 10.0);
}

} // namespace
