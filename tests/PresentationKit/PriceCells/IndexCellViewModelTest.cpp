/*
 * Checks the view model of an index row: the title it picks, its card and text colours, its date
 * text, and what a live update does to it. The helpers build a fresh record and view model for
 * each case, so cases do not affect one another. An update is written into the view model's own
 * record, and isUpdated then tells whether that changed something the row shows. The tests fix
 * both halves, the stored values and the flag, and finally that rows are equal by record
 * identifier.
 */
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Library/Extensions/BrandFont.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QDateTime kPriceTime = QDateTime(QDate(2024, 3, 5), QTime(17, 31)); // the device's zone
const QColor kGrey(0x4c, 0x4c, 0x4c);

IndexDomainModel smi(double change = 0.01)
{
    IndexDomainModel index;
    index.id = QStringLiteral("1001");
    index.title = QStringLiteral("SMI");
    index.marketsTitle = QStringLiteral("SMI Index");
    index.priceChangePct = change;
    index.lastTraded = 11234.5;
    index.priceDateTime = kPriceTime;
    return index;
}

// Without a manager the row is unmanaged and its card keeps one fixed colour.
IndexCellViewModel row(const IndexDomainModel& index, std::shared_ptr<PriceChangeColorManager> manager = nullptr)
{
    return IndexCellViewModel({ index, std::move(manager) });
}

TEST(IndexCellViewModel, TitleFollowsTheMarketsTitleFlag)
{
    IndexDomainModel withoutMarketsTitle = smi();
    withoutMarketsTitle.marketsTitle.reset();
    const struct {
        IndexDomainModel index;
        bool useMarketsTitle;
        const char* title;
    } cases[] = {
        { smi(), true, "SMI Index" },
        { smi(), false, "SMI" },
        { withoutMarketsTitle, true, "SMI" },
        { withoutMarketsTitle, false, "SMI" },
    };
    for (const auto& c : cases) {
        IndexCellViewModel viewModel = row(c.index);
        // The flag starts out true, which is checked on each new view model before the case sets
        // its own value.
        EXPECT_TRUE(viewModel.useMarketsTitle);
        // The markets title appears when the flag is on and the record has one. In the other three
        // combinations the plain title is shown, so a missing markets title never leaves the row
        // blank.
        viewModel.useMarketsTitle = c.useMarketsTitle;
        EXPECT_EQ(viewModel.title(), QLatin1String(c.title));
    }
}

TEST(IndexCellViewModel, ColoursFollowTheChangeAndTheColourManager)
{
    const auto manager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.02, 0.02));
    // A change that is not a number is treated like no change at all: neutral card and grey text.
    const double nan = std::nan("");
    const struct {
        double change;
        bool managed;
        // Decided by the manager first: without one the card is the same for 0 and 0.0123, with
        // one it follows the change.
        QColor card;
        // Decided by the change alone: grey for zero or no number, white for a rise or a fall,
        // with or without a manager.
        QColor text;
    } cases[] = {
        { 0, false, QColor(0xEF, 0xEE, 0xE5), kGrey },       { 0.0123, false, QColor(0xEF, 0xEE, 0xE5), Qt::white },
        { 0, true, QColor(0xf9, 0xf9, 0xf9), kGrey },        { nan, true, QColor(0xf9, 0xf9, 0xf9), kGrey },
        { 0.0123, true, manager->color(0.0123), Qt::white }, { -0.005, true, manager->color(-0.005), Qt::white },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << (c.managed ? " managed" : ""));
        const IndexCellViewModel viewModel = row(smi(c.change), c.managed ? manager : nullptr);
        EXPECT_EQ(viewModel.changeColor(), c.card);
        EXPECT_EQ(viewModel.textColor(), c.text);
        const ui::AttributedString date = viewModel.priceDateText();
        ASSERT_EQ(date.runs().size(), 2u);
        // Both parts of the date take the row's text colour; the day merely gets 60 per cent
        // opacity.
        QColor faint = c.text;
        faint.setAlphaF(0.6F);
        EXPECT_EQ(date.runs()[0].attributes.color, faint);
        EXPECT_EQ(date.runs()[1].attributes.color, c.text);
    }
    // The managed cases above take their expected colours from the manager itself. These fixed
    // channel values check that the manager gives a rise and a fall the right colours in the first
    // place.
    EXPECT_EQ(row(smi(0.0123), manager).changeColor().green(), 0x86);
    EXPECT_EQ(row(smi(-0.005), manager).changeColor().red(), 0x97);
}

TEST(IndexCellViewModel, DateTextIsAFaintDayAndAClockTime)
{
    const ui::AttributedString date = row(smi()).priceDateText();
    EXPECT_EQ(date.text(), QStringLiteral("05/03/2024 17:31"));
    ASSERT_EQ(date.runs().size(), 2u);
    // The blank between the parts belongs to the day: 11 characters here and 5 for the time make
    // up the 16 of the whole text.
    EXPECT_EQ(date.text().mid(date.runs()[0].start, date.runs()[0].length), QStringLiteral("05/03/2024 "));
    EXPECT_EQ(date.runs()[0].attributes.font, brandFont(12, BrandFontWeight::xLight));
    EXPECT_EQ(date.text().mid(date.runs()[1].start, date.runs()[1].length), QStringLiteral("17:31"));
    EXPECT_EQ(date.runs()[1].attributes.font, brandFont(12, BrandFontWeight::light));
}

TEST(IndexCellViewModel, LiveUpdatesAndWhetherTheyChangeTheRow)
{
    // A fixed present, far from the record's price time, so a date taken from the clock cannot be
    // mistaken for one that was kept.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000);
    const QDateTime later = kPriceTime.addSecs(60);
    // An update equal to the record in change, last price and date, without a title.
    ProductUpdateModel same;
    same.priceChangePct = 0.01;
    same.lastTraded = 11234.5;
    same.priceUpdate = kPriceTime;
    // Copies the equal update and alters it, so each case differs from the record in a single
    // field and isUpdated can be traced to that field.
    const auto with = [&](auto change) {
        ProductUpdateModel update = same;
        change(update);
        return update;
    };
    const struct {
        const char* name;
        bool useMarketsTitle;
        ProductUpdateModel update;
        // A new title counts just when the plain title is on show. With the markets title shown,
        // "New" is neither reported nor stored, and the record stays at "SMI". An update without a
        // price time counts as a change, because the clock's time then replaces the record's.
        bool isUpdated;
        QDateTime priceTime;
        const char* title; // the record's afterwards
    } cases[] = {
        { "nothing new", true, same, false, kPriceTime, "SMI" },
        { "no price time", true, with([](auto& u) { u.priceUpdate.reset(); }), true, now, "SMI" },
        { "another change", true, with([](auto& u) { u.priceChangePct = 0.02; }), true, kPriceTime, "SMI" },
        { "another last price", true, with([](auto& u) { u.lastTraded = 11300; }), true, kPriceTime, "SMI" },
        { "another price time", true, with([&](auto& u) { u.priceUpdate = later; }), true, later, "SMI" },
        { "markets title shown, new title", true, with([](auto& u) { u.title = QStringLiteral("New"); }), false,
          kPriceTime, "SMI" },
        { "plain title, same title", false, with([](auto& u) { u.title = QStringLiteral("SMI"); }), false, kPriceTime,
          "SMI" },
        { "plain title, no title", false, same, false, kPriceTime, "SMI" },
        { "plain title, new title", false, with([](auto& u) { u.title = QStringLiteral("New"); }), true, kPriceTime,
          "New" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IndexCellViewModel viewModel = row(smi());
        viewModel.useMarketsTitle = c.useMarketsTitle;
        // Set before the update, which asks the clock when the update brings no price time.
        viewModel.setClock([now] { return now; });
        viewModel.update(c.update);
        EXPECT_EQ(viewModel.isUpdated, c.isUpdated);
        const IndexDomainModel& index = viewModel.item.model;
        EXPECT_EQ(index.priceChangePct, c.update.priceChangePct);
        EXPECT_EQ(index.lastTraded, c.update.lastTraded);
        EXPECT_EQ(index.priceDateTime, c.priceTime);
        EXPECT_EQ(index.title, QLatin1String(c.title));
        EXPECT_EQ(index.marketsTitle, QStringLiteral("SMI Index"));
    }
}

TEST(IndexCellViewModel, IsUpdatedDescribesTheLastUpdateOnly)
{
    IndexCellViewModel viewModel = row(smi());
    ProductUpdateModel update;
    update.priceChangePct = 0.02;
    update.lastTraded = 11300;
    update.priceUpdate = kPriceTime;
    viewModel.update(update);
    EXPECT_TRUE(viewModel.isUpdated);
    // The first call has stored these values, so the same update now brings nothing new. The flag
    // must fall back to false, or a list would go on reloading the row.
    viewModel.update(update);
    EXPECT_FALSE(viewModel.isUpdated);
}

TEST(IndexCellViewModel, EqualByRecordIdentifier)
{
    IndexDomainModel other = smi(-0.03);
    // Change and last price both differ while the identifier is the same, so a row stays equal to
    // itself as its prices move.
    other.lastTraded = 1;
    EXPECT_TRUE(row(smi()) == row(other));
    other.id = QStringLiteral("1002");
    EXPECT_FALSE(row(smi()) == row(other));
}

} // namespace
