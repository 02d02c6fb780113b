// The rows and the header of a page of pairs: bars, pills and texts from small lists handed to the
// page's own data source, live batches applied to them, and the metal dots of reused cells.

#include "PairsPageFixture.h"

#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Cell/PairsPriceView.h"
#include "Library/UI/ReusableViews/View/MetalType.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

namespace {

using K::Pairs::ContentType;
using K::Pairs::Currency;
using testwait::waitUntil;

// The price time of every row built by the helpers, unless a test changes it. The batch test
// relies on it being earlier than its own "now".
const QDateTime kLoaded(QDate(2026, 7, 1), QTime(8, 0), Qt::UTC);

// The change is a fraction, not a percentage: 0.02 is shown as "+2.00%". The default price has one
// digit more than the default precision, so it is cut to 1.0853 for display.
K::Pairs::PairType currencyPair(qint64 id, double change, double price = 1.08534, int precision = 4)
{
    CurrencyPairDomainModel pair;
    pair.id = id;
    pair.title = QStringLiteral("EUR/CHF");
    pair.name = QStringLiteral("Pair %1").arg(id);
    pair.priceChangePct = change;
    pair.lastTraded = price;
    pair.precision = precision;
    pair.priceDateTime = kLoaded;
    return pair;
}

// The metal is told by the code at the front of the title, such as XAU in "XAU/CHF"; the cell has
// nothing else here to pick a dot's colours from.
K::Pairs::PairType metal(qint64 id, const char* title)
{
    PreciousMetalDomainModel pair;
    pair.id = id;
    pair.title = QString::fromLatin1(title);
    pair.name = pair.title;
    pair.priceChangePct = 0.01;
    pair.lastTraded = 1712.4;
    pair.precision = 2;
    pair.priceDateTime = kLoaded;
    return pair;
}

// The time is optional because a batch may carry a price without one; the data source then stamps
// the row with its clock.
ProductUpdateModel priceUpdate(qint64 id, double change, double price, std::optional<QDateTime> time)
{
    ProductUpdateModel update;
    update.id = id;
    update.priceChangePct = change;
    update.lastTraded = price;
    update.priceUpdate = time;
    return update;
}

class PairRows : public PairsPage
{
protected:
    // The page with its own list replaced by the given one.
    void showList(const std::vector<K::Pairs::PairType>& pairs)
    {
        // The page's own first list must have arrived before it is replaced. Otherwise the
        // service's answer could come later and overwrite the rows given here.
        show();
        ASSERT_TRUE(waitUntil([&] { return !rows().empty(); }));
        dataSource().update(pairs, Currency::chf);
        KeyWindow::settle();
    }
    // Waits for the table to make and show the cell. A timeout is recorded as a failure without
    // ending the test, since a method that returns a value cannot use ASSERT, and the result may
    // be null, so callers check it.
    PairsCell* cell(int row) const
    {
        PairsCell* found = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            found = dynamic_cast<PairsCell*>(vc->contentView()->tableView()->cellForRow({ 0, row }));
            return found && found->isVisible();
        }));
        if (found) {
            // Frames are read right after this call, so any pending layout is done now; otherwise
            // old positions and widths could be measured.
            ui::Layout::layoutIfNeeded(found);
        }
        return found;
    }
    std::shared_ptr<PairHeaderViewModel> header() const
    {
        // Null when the section has no header model or has one of another class, which callers
        // rule out before using it.
        return std::dynamic_pointer_cast<PairHeaderViewModel>(dataSource().storage()->headerModel(0));
    }
};

// The room beside the pill and the bars' widths in one price view.
struct Bars {
    qreal room;
    qreal rise;
    qreal fall;
};

// The pill sits in the middle and each side gets half of what is left. If a view were 260 wide and
// the pill 60, the room would be (260 - 60) / 2 = 100, and a share of 0.25 would give a bar of 25.
Bars barsOf(PairsPriceView* view)
{
    const qreal room = (ui::Layout::frame(view).width() - PairsPriceView::kPillWidth) / 2;
    // A hidden bar counts as 0 whatever its frame says, since hiding a widget does not by itself
    // change its width.
    return { room, view->positiveChangeView()->isVisible() ? ui::Layout::frame(view->positiveChangeView()).width() : 0,
             view->negativeChangeView()->isVisible() ? ui::Layout::frame(view->negativeChangeView()).width() : 0 };
}

TEST_F(PairRows, TheLargestChangeFillsItsSideAndSmallerOnesInProportion)
{
    showList({ currencyPair(1, 0.02), currencyPair(2, 0.01), currencyPair(3, -0.02), currencyPair(4, -0.005) });
    const struct {
        // A share of 0 stands for a hidden bar. Each row has one share above 0, and the checks
        // below use it to tell a rise from a fall.
        int row;
        double riseShare;
        double fallShare;
        const char* text;
        QColor pill;
    } cases[] = {
        { 0, 1.0, 0, "+2.00%", QColor(0x00, 0x86, 0x75) },
        { 1, 0.5, 0, "+1.00%", QColor(0x00, 0x86, 0x75) },
        { 2, 0, 1.0, "-2.00%", QColor(0x97, 0x1B, 0x2F) },
        { 3, 0, 0.25, "-0.50%", QColor(0x97, 0x1B, 0x2F) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        PairsCell* row = cell(c.row);
        ASSERT_NE(row, nullptr);
        PairsPriceView* view = row->priceView();
        const Bars bars = barsOf(view);
        ASSERT_GT(bars.room, 0);
        // One pixel of tolerance allows for a share of the room that is not a whole number.
        EXPECT_NEAR(bars.rise, c.riseShare * bars.room, 1);
        EXPECT_NEAR(bars.fall, c.fallShare * bars.room, 1);
        ui::Label* label = c.riseShare > 0 ? view->positiveChange() : view->negativeChange();
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QLatin1String(c.text));
        EXPECT_EQ(ui::ViewLook::of(view->price())->backgroundColor(), c.pill);
        if (c.riseShare > 0) {
            // Rises grow to the left of the pill and falls to the right. The bar is therefore
            // measured at the end touching the pill, which stays put while the other end moves
            // with the change.
            EXPECT_NEAR(ui::Layout::frame(view->positiveChangeView()).right(),
                        ui::Layout::frame(view).width() / 2 - PairsPriceView::kPillWidth / 2, 1)
                << "a rise's bar ends at the pill";
        } else {
            EXPECT_NEAR(ui::Layout::frame(view->negativeChangeView()).left(),
                        ui::Layout::frame(view).width() / 2 + PairsPriceView::kPillWidth / 2, 1)
                << "a fall's bar starts at the pill";
        }
    }
}

// With all changes at zero the largest is zero too, so there is nothing to scale by. In the second
// list 0.00004 is 0.004 percent and rounds to 0.00%. Scaled without that rounding, both rows would
// equal the largest change and get full bars.
TEST_F(PairRows, NoChangeOrOneBelowTheFourthDigitGivesAWhitePillAlone)
{
    const struct {
        const char* name;
        std::vector<K::Pairs::PairType> pairs;
    } cases[] = {
        { "all zero", { currencyPair(1, 0), currencyPair(2, 0) } },
        { "below 0.00005", { currencyPair(1, 0.00004), currencyPair(2, -0.00004) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showList(c.pairs);
        for (int i = 0; i < 2; ++i) {
            PairsCell* row = cell(i);
            ASSERT_NE(row, nullptr);
            PairsPriceView* view = row->priceView();
            EXPECT_EQ(ui::ViewLook::of(view->price())->backgroundColor(), QColor(Qt::white));
            EXPECT_EQ(view->price()->textColor(), QColor(0x4c, 0x4c, 0x4c));
            EXPECT_FALSE(view->positiveChangeView()->isVisible());
            EXPECT_FALSE(view->negativeChangeView()->isVisible());
            EXPECT_FALSE(view->positiveChange()->isVisible());
            EXPECT_FALSE(view->negativeChange()->isVisible());
        }
        // The page is removed so that the next list is shown on a new one, with no cell left over
        // from this round.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(PairRows, ThePriceHasTheRecordsFractionDigits)
{
    // The precision both cuts and pads: 1.08534 with 4 digits gives 1.0853, 0.00591234 with 6
    // gives 0.005912, and 1712.4 with 2 gains a zero.
    showList(
        { currencyPair(1, 0.01, 1.08534, 4), currencyPair(2, 0.01, 0.00591234, 6), currencyPair(3, 0.01, 1712.4, 2) });
    const char* expected[] = { "1.0853", "0.005912", "1712.40" };
    for (int i = 0; i < 3; ++i) {
        PairsCell* row = cell(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->priceView()->price()->text(), QLatin1String(expected[i]));
    }
}

// The cases run in order on one page and build on each other. A price, scale or time set by one is
// the starting point of the next, so they cannot be reordered freely.
TEST_F(PairRows, ABatchRebindsOnlyChangedRowsRescalesAndStampsTimesWithNow)
{
    const QDateTime now(QDate(2026, 7, 1), QTime(9, 30), Qt::UTC);
    showList({ currencyPair(1, 0.02), currencyPair(2, 0.01), currencyPair(3, -0.01) });
    // A fixed clock makes the stamped time comparable exactly. It is set after the list is shown
    // and before the first batch.
    dataSource().setClock([now] { return now; });
    std::vector<int> rebound;
    QObject::connect(dataSource().storage().get(), &ui::MemoryStorage::updated, vc,
                     [&](const ui::StorageUpdate& update) {
                         if (update.kind == ui::StorageUpdate::Kind::reloadRows) {
                             for (const ui::IndexPath& path : update.rows) {
                                 rebound.push_back(path.row);
                             }
                         } else if (update.kind == ui::StorageUpdate::Kind::reloadAll) {
                             rebound.push_back(-1);
                         }
                     });
    const struct {
        const char* name;
        std::vector<ProductUpdateModel> batch;
        // The rows are positions, not ids: pair 2 is row 1. Pair 3's update without a time repeats
        // its values, yet row 2 is rebound because its time moves to now.
        std::vector<int> rebound;
        // The largest change in size over all rows. When pair 1 goes to 0.04 the scale doubles and
        // every bar must be redrawn, hence rows 0, 1 and 2. Pair 99 is not in the list, so its 0.5
        // leaves the scale at 0.04.
        double scale;
        // The header shows the latest time of any row. Once row 2 is stamped 09:30, later batches
        // with 08:00 cannot move the header back.
        QDateTime header;
    } cases[] = {
        { "the same values", { priceUpdate(2, 0.01, 1.08534, kLoaded) }, {}, 0.02, kLoaded },
        { "a new price", { priceUpdate(2, 0.01, 1.09, kLoaded) }, { 1 }, 0.02, kLoaded },
        { "no price time", { priceUpdate(3, -0.01, 1.08534, std::nullopt) }, { 2 }, 0.02, now },
        { "a change, then the same again",
          { priceUpdate(2, 0.01, 1.1, kLoaded), priceUpdate(2, 0.01, 1.1, kLoaded) },
          { 1 },
          0.02,
          now },
        { "a larger change", { priceUpdate(1, 0.04, 1.08534, kLoaded) }, { 0, 1, 2 }, 0.04, now },
        { "an unknown pair", { priceUpdate(99, 0.5, 1, kLoaded) }, {}, 0.04, now },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebound.clear();
        dataSource().apply(c.batch);
        std::vector<int> rows_;
        for (int row : rebound) {
            if (row >= 0) {
                rows_.push_back(row);
            }
        }
        // The order of the reloads and repeats of a row do not count: 2, 0, 0, 1 compares as 0, 1,
        // 2.
        std::sort(rows_.begin(), rows_.end());
        rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
        EXPECT_EQ(rows_, c.rebound);
        // Each row carries the scale itself, so rows that were not rebound are checked for it as
        // well.
        for (const auto& row : rows()) {
            EXPECT_DOUBLE_EQ(row->maxPriceChange, c.scale);
        }
        ASSERT_NE(header(), nullptr);
        EXPECT_EQ(header()->date, c.header);
    }
    EXPECT_EQ(rows().at(2)->fields().priceDateTime, now) << "the row without price time is stamped with now";
}

// Rows without a dot stand between rows with one, so a dot left over from the metal before would
// be seen.
TEST_F(PairRows, MetalDotsShowTheMetalsColoursAndHideOnReuse)
{
    PairsCell cell;
    // This cell is in no table that would size it, so it gets a size by hand for the layout to
    // work with.
    cell.resize(375, 53);
    const struct {
        const char* name;
        K::Pairs::PairType pair;
        std::optional<MetalType> metal;
    } cases[] = {
        { "gold", metal(1, "XAU/CHF"), MetalType::gold },
        { "silver", metal(2, "XAG/USD"), MetalType::silver },
        { "an unknown metal", metal(3, "XXX/CHF"), std::nullopt },
        { "platinum", metal(4, "XPT/CHF"), MetalType::platinum },
        { "a currency pair", currencyPair(5, 0.01), std::nullopt },
        { "palladium", metal(6, "XPD/CHF"), MetalType::palladium },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One cell for every row, as the table reuses it.
        cell.update(std::make_shared<PairsCellViewModel>(c.pair));
        cell.show();
        ui::Layout::layoutIfNeeded(&cell);
        QWidget* dot = cell.metalView();
        if (c.metal) {
            ASSERT_NE(dot, nullptr);
            EXPECT_TRUE(dot->isVisible());
            EXPECT_EQ(ui::ViewLook::of(dot)->backgroundColor(), colors(*c.metal).fill);
            EXPECT_EQ(ui::ViewLook::of(dot)->borderColor(), colors(*c.metal).border);
            // The name moves aside for the dot: it starts at 32 with one and at 16 without, so a
            // reused cell has to move it back too.
            EXPECT_NEAR(ui::Layout::frame(cell.name()).left(), 32, 0.5);
        } else {
            // The dot may never have been made or may be hidden; both count as no dot.
            EXPECT_TRUE(!dot || !dot->isVisible());
            EXPECT_NEAR(ui::Layout::frame(cell.name()).left(), 16, 0.5);
        }
    }
}

TEST_F(PairRows, TheHeaderDatesTheListWithItsLatestPriceTime)
{
    const QDateTime later(QDate(2026, 12, 15), QTime(13, 5), Qt::UTC);
    auto second = currencyPair(2, 0.01);
    // Changes the pair in place. The later time is on the second row, so a header that took the
    // first row's time would fail.
    K::Pairs::fields(second).priceDateTime = later;
    const struct {
        const char* name;
        // An empty list still has a header model. Its date is the distant past, and the null text
        // below skips the checks of the label.
        std::vector<K::Pairs::PairType> pairs;
        QDateTime date;
        const char* text;
    } cases[] = {
        { "the latest of the rows", { currencyPair(1, 0.01), second }, later, "Mid, 15 Dec 2026, 14:05 CEST" },
        { "an empty list", {}, PairsDataSource::distantPast(), nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showList(c.pairs);
        ASSERT_NE(header(), nullptr);
        EXPECT_EQ(header()->date, c.date);
        if (c.text) {
            EXPECT_EQ(header()->dateText(), QLatin1String(c.text));
            PairHeaderView* view = headerView();
            // The text is checked in the model and again in the label, so a view that was not
            // bound to the new model is noticed.
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->dateLabel()->text(), QLatin1String(c.text));
        }
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

} // namespace
