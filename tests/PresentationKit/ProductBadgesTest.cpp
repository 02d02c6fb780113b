/*
 * Checks the small coloured badges that label a product with its strike direction, category or
 * precious metal. Each test builds a badge, configures it with a domain value, then reads back the
 * label text, the label colour and the ViewLook colours. Where frames matter, the badge is first
 * resized, shown and laid out, because its constraints are solved only then. The metal tests also
 * cover the free functions that turn a currency pair's name into a metal and a metal into its name
 * and colours.
 */
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/MetalType.h"
#include "Library/UI/ReusableViews/View/MetalTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ViewLook.h"
#include "RowFixture.h"

#include <gtest/gtest.h>

#include <variant>

using rowtest::frameIn;
using rowtest::hex;

namespace {

using AnyStrikeType = std::variant<K::StrikeType, MiniFutureDomainModel::StrikeType>;

// Passes the active alternative to the matching configure overload, so one table can mix both
// strike enums.
void configure(StrikeTypeView& view, const AnyStrikeType& type)
{
    std::visit([&view](auto strikeType) { view.configure(strikeType); }, type);
}

} // namespace

// Configures the same badge twice, as happens when a view is reused, and expects nothing of the
// first value to remain. The last case crosses from one enum to the other, so both overloads must
// write the same label and background.
TEST(StrikeTypeView, SecondConfigurationLeavesOnlyItsOwnTextAndColour)
{
    struct Case {
        AnyStrikeType first;
        AnyStrikeType second;
        const char* text;
        unsigned color;
    };
    using Mini = MiniFutureDomainModel::StrikeType;
    const Case cases[] = {
        { K::StrikeType::call, K::StrikeType::put, "PUT", 0x971B30 },
        { K::StrikeType::put, K::StrikeType::call, "CALL", 0x008675 },
        { Mini::short_, Mini::long_, "LONG", 0x008675 },
        { Mini::long_, Mini::short_, "SHORT", 0x971B30 },
        { K::StrikeType::call, Mini::short_, "SHORT", 0x971B30 },
    };
    for (const Case& c : cases) {
        StrikeTypeView badge;
        badge.setHidden(true); // the detail pages make it hidden
        configure(badge, c.first);
        configure(badge, c.second);
        // Configuring has to show the badge again, since it was hidden before the first call.
        EXPECT_FALSE(badge.isHidden());
        EXPECT_EQ(badge.titleLabel()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(badge.titleLabel()->textColor(), QColor(Qt::white));
        EXPECT_EQ(ui::ViewLook::of(&badge)->backgroundColor(), hex(c.color)) << c.text;
        // A second configuration must reuse the label. Adding another would leave two texts on top
        // of each other.
        EXPECT_EQ(badge.findChildren<ui::Label*>().size(), 1);
    }
}

// The odd width puts the centre at 39 / 2 = 19.5, which a QRectF keeps without rounding. The width
// check rules out a title that is centred only because it was stretched across the badge.
TEST(StrikeTypeView, TitleSitsInTheBadgesCentreAtItsOwnSize)
{
    StrikeTypeView badge;
    badge.configure(K::StrikeType::call);
    badge.resize(39, 24);
    badge.show();
    ui::Layout::layoutIfNeeded(&badge);
    const QRectF title = frameIn(badge.titleLabel(), &badge);
    EXPECT_DOUBLE_EQ(title.center().x(), 19.5);
    EXPECT_DOUBLE_EQ(title.center().y(), 12);
    EXPECT_DOUBLE_EQ(title.width(), badge.titleLabel()->sizeHint().width());
}

TEST(CategoryTypeView, ShortTitleInCapitalsOnWhite)
{
    struct Case {
        K::CategoryType type;
        const char* text;
    };
    for (const Case& c :
         { Case { K::CategoryType::warrants, "WARRANTS" }, Case { K::CategoryType::knockOut, "KNOCK-OUT" },
           Case { K::CategoryType::range, "RANGE" } }) {
        CategoryTypeView badge;
        badge.setHidden(true);
        badge.configure(c.type);
        EXPECT_FALSE(badge.isHidden());
        EXPECT_EQ(badge.titleLabel()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(badge.titleLabel()->textColor(), hex(0x4c4c4c));
        EXPECT_EQ(ui::ViewLook::of(&badge)->backgroundColor(), QColor(Qt::white));
    }
}

// Only the first non-empty part between slashes counts, and it must match exactly. So "USD/XAU"
// gives no metal, nor do lower case or a trailing blank, and "///" has no part left to read.
TEST(MetalType, ReadFromThePairNamesFirstPart)
{
    struct Case {
        const char* pairName;
        std::optional<MetalType> metal;
    };
    const Case cases[] = {
        { "XAU/USD", MetalType::gold },
        { "XAU", MetalType::gold },
        { "/XAU/CHF", MetalType::gold }, // empty parts are skipped
        { "XAG/CHF", MetalType::silver },
        { "XPT/EUR", MetalType::platinum },
        { "XPD/USD", MetalType::palladium },
        { "EUR/USD", std::nullopt },
        { "", std::nullopt },
        { "///", std::nullopt },
        { "xau/USD", std::nullopt },
        { "XAU /USD", std::nullopt },
        { "USD/XAU", std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(metalTypeFromPairName(QString::fromLatin1(c.pairName)), c.metal) << c.pairName;
    }
}

// Each row is checked against the free functions and again on a configured view, so the two cannot
// drift apart. Silver and platinum have a border that differs from the fill, which shows up a
// mix-up of the two colours.
TEST(MetalType, NamesAndColours)
{
    struct Case {
        MetalType metal;
        const char* name;
        unsigned fill;
        unsigned border;
    };
    const Case cases[] = {
        { MetalType::gold, "GOLD", 0xFDD94D, 0xFDD94D },
        { MetalType::silver, "SILVER", 0xF2F2F2, 0xE6E6E6 },
        { MetalType::platinum, "PLATINUM", 0xF1F1F1, 0xB6B6B6 },
        { MetalType::palladium, "PALLADIUM", 0xBFBDBE, 0xBFBDBE },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(name(c.metal), QString::fromLatin1(c.name));
        EXPECT_EQ(colors(c.metal).fill, hex(c.fill)) << c.name;
        EXPECT_EQ(colors(c.metal).border, hex(c.border)) << c.name;

        MetalTypeView badge;
        badge.configure(c.metal);
        EXPECT_EQ(badge.name()->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(ui::ViewLook::of(badge.metalView())->backgroundColor(), hex(c.fill));
        EXPECT_EQ(ui::ViewLook::of(badge.metalView())->borderColor(), hex(c.border));
    }
}

TEST(MetalTypeView, DotThenNameWithEightPointMargins)
{
    MetalTypeView badge;
    badge.configure(MetalType::platinum);
    // The badge gets exactly the width it asks for. With any other width the right margin and the
    // name's natural width could not both hold.
    badge.resize(badge.sizeHint().width(), 24);
    badge.show();
    ui::Layout::layoutIfNeeded(&badge);
    // Vertically the dot is centred: (24 - 8) / 2 = 8. The name then starts at 8 margin + 8 dot +
    // 8 gap = 24.
    EXPECT_EQ(frameIn(badge.metalView(), &badge), QRectF(8, 8, 8, 8));
    const QRectF name = frameIn(badge.name(), &badge);
    EXPECT_DOUBLE_EQ(name.left(), 24);
    EXPECT_DOUBLE_EQ(name.right(), badge.width() - 8);
    EXPECT_DOUBLE_EQ(name.width(), badge.name()->sizeHint().width());
}
