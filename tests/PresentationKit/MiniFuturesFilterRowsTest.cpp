// The mini-futures filter's own rows on the offscreen platform, driven by simulated input: the
// direction buttons (Short at the left, Long at the right) and the "All mini futures" button.

#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterTypeCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"
#include "RowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

using rowtest::hex;
using rowtest::ManualClock;
using rowtest::showAt;

namespace {

using StrikeType = MiniFutureDomainModel::StrikeType;

// Counts the calls, so the test sees whether a tap arrives exactly once.
struct AllMiniFuturesListener : MiniFuturesFilterButtonCellViewModelDelegate {
    void allMiniFuturesTapped() override { ++taps; }
    int taps = 0;
};

} // namespace

// The short button is reached through callButton() and the long one through putButton(). Every
// case binds a starting choice, taps and compares the model's item with both buttons. "short
// twice" chooses short and clears it again, while "bound short, long" replaces the choice in one
// tap.
TEST(MiniFuturesFilterTypeCell, ShortAndLongAreExclusiveAndASecondTapClearsTheChoice)
{
    const QColor chosen = hex(0x141e55);
    const QColor plain = hex(0x9b9b9b);
    const struct {
        const char* name;
        // The choice held before the first tap, which may be none.
        std::optional<StrikeType> bound;
        std::vector<const char*> taps; // "short", "long"
        std::optional<StrikeType> item;
    } cases[] = {
        { "short twice", std::nullopt, { "short", "short" }, std::nullopt },
        { "short then long", std::nullopt, { "short", "long" }, StrikeType::long_ },
        { "long then short", std::nullopt, { "long", "short" }, StrikeType::short_ },
        { "bound long, long", StrikeType::long_, { "long" }, std::nullopt },
        { "bound short, long", StrikeType::short_, { "long" }, StrikeType::long_ },
        { "bound short, untouched", StrikeType::short_, {}, StrikeType::short_ },
        { "nothing bound, untouched", std::nullopt, {}, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the cell that receives it, so it is destroyed after the cell.
        ManualClock clock;
        MiniFuturesFilterTypeCell cell(nullptr, clock.clock());
        const auto model = std::make_shared<MiniFuturesFilterTypeCellViewModel>(c.bound);
        cell.update(model);
        showAt(cell, 126);
        EXPECT_EQ(cell.titleLabel()->text(), "TYPE");
        EXPECT_EQ(cell.callButton()->title(ui::Button::State::normal), "SHORT");
        EXPECT_EQ(cell.putButton()->title(ui::Button::State::normal), "LONG");
        double seconds = 0;
        for (const char* tap : c.taps) {
            // Each tap comes one second after the previous one on the cell's clock, however fast
            // the test runs.
            clock.set(seconds += 1);
            // Compares text and not pointers; any word other than "short" taps the long button.
            QTest::mouseClick(std::string(tap) == "short" ? cell.callButton() : cell.putButton(), Qt::LeftButton);
        }
        EXPECT_EQ(model->item, c.item);
        for (ProgressButton* button : { cell.callButton(), cell.putButton() }) {
            // With long_ as the item, the short button gives true == false and the long one false
            // == false, so only the long one is expected to look chosen. Without an item neither
            // is.
            const bool isChosen = c.item && (button == cell.callButton()) == (*c.item == StrikeType::short_);
            EXPECT_EQ(button->isSelected(), isChosen);
            EXPECT_EQ(ui::ViewLook::of(button)->borderColor(), isChosen ? chosen : plain);
            EXPECT_EQ(button->titleColor(button->currentState()), isChosen ? chosen : plain);
        }
    }
}

TEST(MiniFuturesFilterTypeCell, ShortStandsLeftAndLongRightBelowTheTitle)
{
    MiniFuturesFilterTypeCell cell;
    showAt(cell, 126);
    const QRectF shortButton = rowtest::frameIn(cell.callButton(), cell.containerView());
    const QRectF longButton = rowtest::frameIn(cell.putButton(), cell.containerView());
    // The width follows from the screen and the outer edges from the row, with 16 points left free
    // at each side.
    EXPECT_DOUBLE_EQ(shortButton.width(), (ui::Screen::main().bounds().width() - 79) / 2);
    EXPECT_DOUBLE_EQ(shortButton.height(), 45);
    EXPECT_DOUBLE_EQ(shortButton.left(), 16);
    EXPECT_DOUBLE_EQ(longButton.right(), rowtest::kRowWidth - 16);
    EXPECT_DOUBLE_EQ(longButton.top(), shortButton.top());
    // Measured from the title's real bottom edge, so the gap of 12 points does not depend on the
    // font.
    EXPECT_DOUBLE_EQ(shortButton.top(), rowtest::frameIn(cell.titleLabel(), cell.containerView()).bottom() + 12);
}

TEST(MiniFuturesFilterButtonCell, ATapReachesTheBoundViewModelsDelegate)
{
    // The test holds the listener itself, so the count can be read after the tap.
    const auto listener = std::make_shared<AllMiniFuturesListener>();
    const auto model = std::make_shared<MiniFuturesFilterButtonCellViewModel>(QStringLiteral("ALL MINI FUTURES"));
    model->delegate = listener;
    MiniFuturesFilterButtonCell cell;
    cell.update(model);
    showAt(cell, 72);
    EXPECT_EQ(cell.filterButton()->title, "ALL MINI FUTURES");
    // The data member title hides the base class's function of that name, so the cast is needed to
    // read the text the button shows.
    EXPECT_EQ(static_cast<ui::Button*>(cell.filterButton())->title(ui::Button::State::normal), "ALL MINI FUTURES");
    EXPECT_EQ(cell.filterButton()->height(), 46);
    EXPECT_EQ(cell.filterButton()->y(), 6);
    // The button spans the whole row, without the side margins the type buttons have.
    EXPECT_EQ(cell.filterButton()->width(), rowtest::kRowWidth);
    QTest::mouseClick(cell.filterButton(), Qt::LeftButton);
    EXPECT_EQ(listener->taps, 1);
}
