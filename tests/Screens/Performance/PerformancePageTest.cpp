// The performance page through its assembly, in a navigation controller, with records and series
// from the local service: its rows per kind, its chart periods, live updates and the top warrants.

#include "PerformancePageFixture.h"
#include "Warrants/WarrantsListName.h"

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSource.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformancePresenter.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModel.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCell.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "support/HeldDecoding.h"

namespace {

using Parameter = K::WarrantDetails::ParameterType;

// Reads the page from two sides: items(), row() and figures() look at the view models in the
// storage, while shownTexts() and cell() look at the cells on screen. View models change as soon
// as an update is handled, the cells with the table's next reload, so tests wait before reading
// cells.
class PerformanceRowsTest : public PerformancePageTest
{
protected:
    PerformanceDataSource& dataSource() const
    {
        // The module's input is the presenter itself, which gives the tests a way to the data
        // source behind the table.
        return *std::dynamic_pointer_cast<PerformancePresenter>(module.input)->dataSource();
    }
    std::vector<ui::ViewModelPtr> items(int section) const
    {
        const ui::MemoryStorage& storage = *dataSource().storage();
        // A section the storage does not have yet reads as empty instead of being indexed.
        return section < storage.numberOfSections() ? storage.items(section) : std::vector<ui::ViewModelPtr> {};
    }
    std::shared_ptr<DetailsParameterCellViewModel> row(int section, int index) const
    {
        // A missing row throws from at(), and a row that is not a figure gives null.
        return std::dynamic_pointer_cast<DetailsParameterCellViewModel>(items(section).at(std::size_t(index)));
    }
    // "title=value" of every figure row of a section.
    QStringList figures(int section) const
    {
        QStringList result;
        for (const ui::ViewModelPtr& item : items(section)) {
            const auto figure = std::dynamic_pointer_cast<DetailsParameterCellViewModel>(item);
            // A row of another view model type becomes "?", so it fails a comparison of texts
            // instead of being passed over.
            result.append(figure ? K::WarrantDetails::title(figure->item.parameter) + "=" + figure->item.value
                                 : QStringLiteral("?"));
        }
        return result;
    }
    // The texts the shown figure cells of section 4 and the valor and top rows show.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (int section = 2; section <= 4; ++section) {
            // The number of rows comes from the storage and the cells from the table, so a row
            // without a figure cell still takes its place in the list as "(hidden)".
            for (int index = 0; index < int(items(section).size()); ++index) {
                auto* figure = cell<DetailsParameterCell>(section, index);
                texts.append(figure ? figure->valueLabel()->text() : QStringLiteral("(hidden)"));
            }
        }
        return texts;
    }
};

// The suffix brings its own leading blank: 90.123 with " CHF" gives "90.12 CHF", and an empty
// suffix leaves the bare number.
QString money(double value, const QString& suffix)
{
    return formatDecimal(value, 2) + suffix;
}

TEST_F(PerformanceRowsTest, RowsAndTextsFollowTheKind)
{
    struct Case {
        Kind kind;
        const char* id;
    };
    // Two shares are listed because the top warrants row depends on the record: 2001 has such
    // warrants and 2106 has none.
    const Case cases[] = { { Kind::underlying, "2001" },   { Kind::underlying, "2106" },
                           { Kind::fund, "3002" },         { Kind::index, "1001" },
                           { Kind::currencyPair, "4004" }, { Kind::preciousMetal, "5001" },
                           { Kind::crypto, "6004" } };
    // Each round opens a new page, which replaces the previous one as the window's root.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const K::Performance::ModuleType type = record(c.kind, QString::fromLatin1(c.id));
        open(type);
        // Sections 0 to 4 hold the price, the chart, the top warrants, the valor and the figures.
        // A section without rows stays in place, so the figures are in section 4 for each kind.
        const std::vector<int> counts { int(items(0).size()), int(items(1).size()), int(items(2).size()),
                                        int(items(3).size()), int(items(4).size()) };
        switch (c.kind) {
        case Kind::underlying:
        case Kind::fund: {
            // The cast gives both branches the common base type, without which the conditional
            // would have two unrelated record types. The result refers to the quote fields inside
            // the record.
            const ProductQuoteFields& quote = c.kind == Kind::fund
                ? static_cast<const ProductQuoteFields&>(std::get<FundDomainModel>(type.record()))
                : std::get<UnderlyingDomainModel>(type.record());
            const QString suffix = " " + *quote.priceCurrency;
            // A missing count is treated like zero: no top warrants row.
            const bool top = c.kind == Kind::underlying
                && std::get<UnderlyingDomainModel>(type.record()).topWarrantsCount.value_or(0) > 0;
            EXPECT_EQ(top, QString::fromLatin1(c.id) == "2001");
            EXPECT_EQ(counts, (std::vector<int> { 1, 1, top ? 1 : 0, 1, 3 }));
            EXPECT_TRUE(std::dynamic_pointer_cast<ItemDetailsInfoCellViewModel>(items(0).front()));
            EXPECT_EQ(figures(3), QStringList { "Valor=" + quote.valor });
            // The currency follows the low price but not the high one, so the pair reads as
            // "high/low currency" with one suffix.
            EXPECT_EQ(
                figures(4),
                (QStringList { "Opening=" + money(*quote.open, suffix), "Closing=" + money(*quote.closing, suffix),
                               "High/Low intraday=" + formatDecimal(*quote.maxLastTraded, 2) + "/"
                                   + money(*quote.minLastTraded, suffix) }));
            // With two different values, swapped high and low prices would show in the text
            // compared above.
            EXPECT_GT(*quote.maxLastTraded, *quote.minLastTraded);
            break;
        }
        case Kind::index: {
            const IndexDomainModel& index = std::get<IndexDomainModel>(type.record());
            // An index has neither a valor nor a closing row, and its two figures carry no
            // currency.
            EXPECT_EQ(counts, (std::vector<int> { 1, 1, 0, 0, 2 }));
            EXPECT_TRUE(std::dynamic_pointer_cast<IndexPriceCellViewModel>(items(0).front()));
            EXPECT_EQ(figures(4),
                      (QStringList { "Opening=" + formatDecimal(*index.open, 2),
                                     "High/Low intraday=" + formatDecimal(*index.maxLastTraded, 2) + "/"
                                         + formatDecimal(*index.minLastTraded, 2) }));
            break;
        }
        case Kind::currencyPair:
        case Kind::preciousMetal: {
            const PairQuoteFields& pair = c.kind == Kind::currencyPair
                ? static_cast<const PairQuoteFields&>(std::get<CurrencyPairDomainModel>(type.record()))
                : std::get<PreciousMetalDomainModel>(type.record());
            // A pair's figures are formatted with the decimals given by its own record, not with
            // the two decimals of the products above.
            const int p = int(pair.precision);
            EXPECT_EQ(p, c.kind == Kind::currencyPair ? 6 : 2); // JPY/CHF has six decimals
            // The four figures are three moving averages and the high/low prices; there is no
            // opening row.
            EXPECT_EQ(counts, (std::vector<int> { 1, 1, 0, 0, 4 }));
            EXPECT_TRUE(std::dynamic_pointer_cast<PairsPriceCellViewModel>(items(0).front()));
            EXPECT_EQ(figures(4),
                      (QStringList { "50-day moving average=" + formatDecimal(*pair.averagePriceFor50days, p),
                                     "100-day moving average=" + formatDecimal(*pair.averagePriceFor100days, p),
                                     "200-day moving average=" + formatDecimal(*pair.averagePriceFor200days, p),
                                     "High/Low intraday=" + formatDecimal(*pair.maxLastTraded, p) + "/"
                                         + formatDecimal(*pair.minLastTraded, p) }));
            break;
        }
        case Kind::crypto: {
            const CryptoDetailsDTO& crypto = std::get<CryptoDetailsDTO>(type.record());
            EXPECT_EQ(crypto.precision, 4);
            // A crypto product has the same row counts and the same price view model as a currency
            // pair, though its record is of another type.
            EXPECT_EQ(counts, (std::vector<int> { 1, 1, 0, 0, 4 }));
            EXPECT_TRUE(std::dynamic_pointer_cast<PairsPriceCellViewModel>(items(0).front()));
            EXPECT_EQ(figures(4).first(), "50-day moving average=" + formatDecimal(crypto.averagePriceForFiftyDays, 4));
            break;
        }
        }
        // Heights by view model: the price row, the chart and the figures.
        const qreal priceHeight = c.kind == Kind::underlying || c.kind == Kind::fund ? 184 : 78;
        EXPECT_EQ(table()->rectForRow({ 0, 0 }).height(), priceHeight);
        EXPECT_EQ(table()->rectForRow({ 1, 0 }).height(), 196);
        EXPECT_EQ(table()->rectForRow({ 4, 0 }).height(), 48);
        // The shown cells are the kind's.
        if (priceHeight == 184) {
            EXPECT_TRUE(cell<ItemDetailsInfoCell>(0));
        } else if (c.kind == Kind::index) {
            EXPECT_TRUE(cell<IndexPriceCell>(0));
        } else {
            EXPECT_TRUE(cell<PairsPriceCell>(0));
        }
    }
}

TEST_F(PerformanceRowsTest, OnlyTheUnderlinedTopWarrantsRowOpensTheTopWarrants)
{
    const K::Performance::ModuleType share = record(Kind::underlying, QStringLiteral("2001"));
    open(share);
    // The row is read from the storage first, to check the flag and the underline on the view
    // model, and then from the cell, to check the texts.
    const auto top = row(2, 0);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->isTopWarrants);
    EXPECT_EQ(top->item.parameter, Parameter::performanceTopQX);
    ASSERT_TRUE(top->valueAttributes);
    EXPECT_TRUE(top->valueAttributes->underline);
    auto* topCell = cell<DetailsParameterCell>(2);
    ASSERT_TRUE(topCell);
    EXPECT_EQ(topCell->parameterNameLabel()->text(), QStringLiteral("Top QX-Warrant"));
    EXPECT_EQ(topCell->valueLabel()->text(), QStringLiteral("View"));

    const auto tapRow = [&](int section, int index) {
        // rectForRow() counts from the top of the content, while the click needs a position in the
        // viewport, so the scroll offset is subtracted.
        const QRectF frame = table()->rectForRow({ section, index }).translated(0, -table()->contentOffset().y());
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, frame.center().toPoint());
        KeyWindow::settle();
    };
    // The price, the valor and the first and last figures must leave the stack at one controller.
    // These taps come before the top warrants row, whose push puts another page on top of the
    // table.
    for (const auto& [section, index] : { std::pair { 0, 0 }, { 3, 0 }, { 4, 0 }, { 4, 2 } }) {
        tapRow(section, index);
        EXPECT_EQ(navigation->viewControllers().size(), 1) << section << " " << index;
    }
    tapRow(2, 0);
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    const QString title = std::get<UnderlyingDomainModel>(share.record()).title;
    // The pushed list must be filtered to the tapped share, by its id and title, and marked as
    // top; the size of the stack alone would not show that.
    EXPECT_EQ(warrantsListName(navigation->topViewController()),
              "Warrants\ntopWarrants\nfilter 2001 " + title + " top");
}

// Compares cells, view models and counters taken before the update with those after it, so that it
// also shows what an update must leave alone.
TEST_F(PerformanceRowsTest, ALiveUpdateRewritesThePriceAndTheDayFiguresOnly)
{
    open(record(Kind::underlying, QStringLiteral("2001")));
    // Taken from the record before the update. The update carries its own currency, and the
    // expected texts below use this one.
    const QString currency = " " + *std::get<UnderlyingDomainModel>(dataSource().moduleType()->record()).priceCurrency;
    const QStringList before = shownTexts();
    // Holds the view model itself, so the later comparison is one of identity: a valor row made
    // anew with the same text would fail it.
    const auto valor = row(3, 0);
    const int reloads = page->tableReloads();
    const int drawn = chartCell()->seriesDrawn();

    ProductUpdateModel update;
    update.id = 2001;
    update.lastTraded = 91.5;
    update.open = 90.123;
    update.priceSettled = 89.995;
    update.maxLastTraded = 92.004;
    update.minLastTraded = 88.5;
    update.priceCurrency = QStringLiteral("USD");
    // A batch of three: the page reloads once, with the last.
    for (double last : { 90.0, 91.0, 91.5 }) {
        update.lastTraded = last;
        module.input->update(update);
    }
    // The wait ends at the first reload. Settling afterwards gives a second one the chance to
    // happen before the count is compared.
    ASSERT_TRUE(testwait::waitUntil([&] { return page->tableReloads() > reloads; }));
    KeyWindow::settle();
    EXPECT_EQ(page->tableReloads(), reloads + 1);

    // The figures take the update's values with the record's currency.
    const QStringList after = shownTexts();
    // One top warrants text, one valor and three figures. The size is checked first because the
    // slices below rely on these positions.
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after.mid(0, 2), before.mid(0, 2)); // top warrants and valor
    // Opening comes from open (90.123 becomes 90.12), closing from priceSettled (89.995 becomes
    // 90.00), and high/low from the two last-traded limits (92.004 and 88.5).
    EXPECT_EQ(after.mid(2), (QStringList { "90.12" + currency, "90.00" + currency, "92.00/88.50" + currency }));
    EXPECT_EQ(row(3, 0), valor);
    auto* info = cell<ItemDetailsInfoCell>(0);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->lastTradedLabel()->text(), "91.50" + currency);
    // The chart was bound again, not redrawn.
    EXPECT_EQ(chartCell()->seriesDrawn(), drawn);
}

// Shares one update object between an index and a pair. Values set for the index stay in it for
// the pair unless they are changed or reset.
TEST_F(PerformanceRowsTest, UpdatesOfIndicesAndPairsFollowTheirOwnRules)
{
    // An index gets the empty currency: its opening ends with one blank after an update.
    open(record(Kind::index, QStringLiteral("1001")));
    ProductUpdateModel update;
    update.id = 1001;
    update.lastTraded = 11000;
    update.open = 11000.456;
    update.maxLastTraded = 11100;
    update.minLastTraded = 10900;
    module.input->update(update);
    // Read straight after the call without waiting, because figures() looks at the view models and
    // not at the cells. The blank that separates number and currency stays although the currency
    // is empty.
    EXPECT_EQ(figures(4), (QStringList { "Opening=11000.46 ", "High/Low intraday=11100.00/10900.00 " }));

    // A pair's figures take its precision; a maximum without a minimum keeps the high/low text.
    open(record(Kind::currencyPair, QStringLiteral("4001")));
    // Kept before the update, since the high/low text has to come out unchanged.
    const QString highLow = figures(4).last();
    update.id = 4001;
    update.open = 0.94321;
    // The maximum of 11100 from the index part is still set, so the pair receives a maximum
    // without a minimum.
    update.minLastTraded.reset();
    module.input->update(update);
    EXPECT_EQ(figures(4).last(), highLow);
    // The update has an opening price, but a pair has no opening row: the first figure must still
    // be the 50-day average.
    EXPECT_TRUE(figures(4).first().startsWith("50-day moving average="));
    // The price is read from the cell, which is bound anew later than the view model changes. The
    // last price is still 11000 from above, shown with this pair's four decimals.
    ASSERT_TRUE(testwait::waitUntil([&] {
        auto* price = cell<PairsPriceCell>(0);
        return price && price->lastTraded()->text() == QStringLiteral("11000.0000");
    }));
}

TEST_F(PerformanceRowsTest, AnUpdateBeforeAnyProductChangesNothing)
{
    // Only builds the page: with open() there would already be a product for the update to apply
    // to.
    build();
    ProductUpdateModel update;
    update.id = 2001;
    module.input->update(update);
    KeyWindow::settle();
    EXPECT_EQ(page->tableReloads(), 0);
    EXPECT_EQ(dataSource().storage()->totalNumberOfItems(), 0);
}

// Adds nothing to the base class; it gives the period tests a suite name of their own.
class PerformancePeriodTest : public PerformancePageTest
{
};

TEST_F(PerformancePeriodTest, TheStoredPeriodOfTheGroupPicksTheSeries)
{
    struct Case {
        Kind kind;
        const char* id;
        const char* key;
        // Empty means that the key is not set at all, which is a different case from a stored
        // number that names no period.
        std::optional<int> stored;
        const char* requested;
        std::optional<Period> selected;
    };
    // The numbers 9 and -1 match no period and fall back to intraday, just like a missing value.
    const Case cases[] = {
        { Kind::fund, "3001", "kChartPeriod", 4, "6months", Period::sixMonths },
        { Kind::currencyPair, "4001", "kPairsChartPeriod", std::nullopt, "intraday", Period::intraday },
        { Kind::underlying, "2001", "kChartPeriod", 9, "intraday", Period::intraday },
        { Kind::index, "1001", "kChartPeriod", -1, "intraday", Period::intraday },
        // Not among a share's tabs: still requested and shown, with no tab drawn selected.
        { Kind::underlying, "2001", "kChartPeriod", 2, "2months", Period::twoMonths },
        // The pairs key serves metals too; the shares' key does not reach them.
        { Kind::preciousMetal, "5001", "kPairsChartPeriod", 1, "1month", Period::oneMonth },
    };
    for (const Case& c : cases) {
        // The value -99 in the trace marks a case with nothing stored; no case stores that number.
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.stored.value_or(-99)));
        // SetUp() runs once for the whole test, so each round has to clear what the previous one
        // stored.
        UserDefaults::standard().remove(QStringLiteral("kChartPeriod"));
        UserDefaults::standard().remove(QStringLiteral("kPairsChartPeriod"));
        if (c.stored) {
            UserDefaults::standard().setInteger(QString::fromLatin1(c.key), *c.stored);
        }
        // The key of the other group gets a value that no case expects, so reading the wrong key
        // would request another series. Comparing with a QLatin1String compares the characters,
        // not the pointers.
        UserDefaults::standard().setInteger(
            QString::fromLatin1(c.key == QLatin1String("kChartPeriod") ? "kPairsChartPeriod" : "kChartPeriod"), 5);
        const K::Performance::ModuleType type = record(c.kind, QString::fromLatin1(c.id));
        // Cleared after the record is loaded and before the page opens, so the log covers the
        // opening alone.
        clearRequests();
        open(type);
        settleReplies();
        const QStringList requested = seriesRequests();
        // Without an entry the loop below would pass without checking anything. More than one
        // request is accepted as long as they all ask for the expected period.
        ASSERT_FALSE(requested.isEmpty());
        for (const QString& request : requested) {
            EXPECT_EQ(request, QString::fromLatin1(c.id) + " " + c.requested);
        }
        EXPECT_EQ(graphPoints(), seriesLength(*c.selected));
        // For the share with two months stored, the chart reports that period as selected although
        // none of its tabs stands for it.
        EXPECT_EQ(chartCell()->chartView()->selectedTab(), *c.selected);
        EXPECT_EQ(tabTitles(chartCell()->chartView()),
                  type.hasExchangeTabs() ? (QStringList { "Intraday", "3 Months", "6 Months", "1 Year" })
                                         : (QStringList { "Intraday", "1 Month", "3 Months", "6 Months" }));
    }
}

// The tap on the selected tab comes first, so a request caused by it would appear in the log next
// to the one for the year.
TEST_F(PerformancePeriodTest, ATabTapLoadsWithoutStoringAndTheSelectedTabLoadsNothing)
{
    UserDefaults::standard().setInteger(QStringLiteral("kChartPeriod"), 3);
    const K::Performance::ModuleType share = record(Kind::underlying, QStringLiteral("2002"));
    open(share);
    // Requests of the opening must have ended before the log is cleared, or they would be counted
    // as caused by the taps.
    settleReplies();
    ChartView* chart = chartCell()->chartView();
    ASSERT_EQ(chart->selectedTab(), Period::threeMonths);
    clearRequests();

    tapTab(chart, 1); // the selected "3 Months"
    tapTab(chart, 3); // "1 Year"
    // Checked directly after the click, with no waiting: the indicator starts with the tap and not
    // with the reply.
    EXPECT_TRUE(chartCell()->activityIndicator()->isVisible());
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::year); }));
    EXPECT_FALSE(chartCell()->activityIndicator()->isVisible());
    settleReplies();
    EXPECT_EQ(seriesRequests(), QStringList { "2002 1year" });
    // The stored 3 is still there, which is why the hand-over below returns to three months.
    EXPECT_EQ(UserDefaults::standard().integerForKey(QStringLiteral("kChartPeriod")), 3);

    // The next hand-over brings the stored default back.
    module.input->configure(share);
    // The same product is configured again on the same page: the 261 points of the year give way
    // to the 91 of three months.
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::threeMonths); }));
    EXPECT_EQ(chart->selectedTab(), Period::threeMonths);
}

TEST_F(PerformancePeriodTest, AFailedSeriesKeepsTheChartShowsTheErrorAndEndsTheIndicator)
{
    open(record(Kind::underlying, QStringLiteral("2001")));
    settleReplies();
    // Set after the first series has landed, so the page has a chart to keep when the next request
    // fails.
    fault("GET", "/api/PerformanceSeries/2001", 500);
    tapTab(chartCell()->chartView(), 2);
    EXPECT_TRUE(chartCell()->activityIndicator()->isVisible());
    // The alert shows that the failure has reached the page. Checked earlier, the indicator could
    // still belong to the running request.
    ASSERT_TRUE(testwait::waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    EXPECT_FALSE(chartCell()->activityIndicator()->isVisible());
    // The plot still has the 103 intraday points and not the 181 of the tapped six months.
    EXPECT_EQ(graphPoints(), seriesLength(Period::intraday));
}

TEST_F(PerformancePeriodTest, BeforeTheFirstSeriesTheEmptyChartTurnsItsIndicator)
{
    const K::Performance::ModuleType pair = record(Kind::currencyPair, QStringLiteral("4002"));
    // The hold has to be in place before the product is handed over, because configure() leads to
    // the first series request.
    hold("GET", "/api/PerformanceSeries/4002", 1);
    // open() is not used here, since it waits for the series that is being held back.
    build();
    module.input->configure(pair);
    KeyWindow::settle();
    ASSERT_TRUE(chartCell());
    EXPECT_TRUE(chartCell()->chartView()->emptyData());
    EXPECT_TRUE(chartCell()->activityIndicator()->isVisible());
    release();
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::intraday); }));
    EXPECT_FALSE(chartCell()->chartView()->emptyData());
    EXPECT_FALSE(chartCell()->activityIndicator()->isVisible());
}

// Two replies arrive in the reverse order of their requests, and the chart has to stay with the
// tab tapped last.
TEST_F(PerformancePeriodTest, ALateReplyForAnEarlierTabIsDropped)
{
    open(record(Kind::underlying, QStringLiteral("2001")));
    settleReplies();
    ChartView* chart = chartCell()->chartView();
    // Holds a single request, the next one. The second tap's request passes and is answered first.
    hold("GET", "/api/PerformanceSeries/2001", 1);
    const qsizetype asked = seriesRequests().size();
    tapTab(chart, 1); // "3 Months", answered late
    // The held request must have reached the service before the second tap; otherwise the hold
    // could catch the six months instead.
    ASSERT_TRUE(testwait::waitUntil([&] { return seriesRequests().size() == asked + 1; }));
    tapTab(chart, 2); // "6 Months"
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::sixMonths); }));
    release();
    // Gives the late three-month reply time to land. Had the chart taken it, 91 points would
    // replace the 181 checked below.
    settleReplies();
    // Confirms that the requests went out in the order of the taps, so the held one was indeed the
    // earlier.
    EXPECT_EQ(seriesRequests().mid(seriesRequests().size() - 2), (QStringList { "2001 3months", "2001 6months" }));
    EXPECT_EQ(graphPoints(), seriesLength(Period::sixMonths));
    EXPECT_EQ(chart->selectedTab(), Period::sixMonths);
    EXPECT_FALSE(chartCell()->activityIndicator()->isVisible());
}

TEST_F(PerformancePeriodTest, ASeriesArrivingAfterThePageClosedIsNotRead)
{
    const K::Performance::ModuleType type = record(Kind::underlying, QStringLiteral("2001"));
    // Replies still on their way would move the decoding counters that are read next.
    settleReplies();
    // The decoding thread is held, so the series waits there while the page closes.
    HeldDecoding held;
    const ReplyDecoding::Counts before = ReplyDecoding::counts();
    build();
    module.input->configure(type);
    // Waits until the series has been handed over for decoding. Closing the page earlier would
    // test a request under way instead of a waiting reply.
    ASSERT_TRUE(testwait::waitUntil([&] { return ReplyDecoding::counts().handedOver > before.handedOver; }));
    // A QPointer becomes null when its object is destroyed, which makes the end of the page
    // observable.
    QPointer<PerformanceVC> closed = page;
    window()->setRootViewController(nullptr);
    // The module has to be let go along with the window's root, so that the test itself does not
    // keep parts of the page alive. The two pointers are reset because their objects go away.
    module = {};
    page = nullptr;
    navigation = nullptr;
    KeyWindow::settle();
    // The page must be gone before decoding goes on; releasing earlier would let the series reach
    // a live page.
    ASSERT_TRUE(testwait::waitUntil([&] { return closed.isNull(); }));
    held.release();
    ASSERT_TRUE(testwait::waitUntil([&] { return ReplyDecoding::counts().dropped > before.dropped; }));
    // The dropped count shows that the reply was dealt with, and the unchanged read count that its
    // content was never decoded.
    EXPECT_EQ(ReplyDecoding::counts().read, before.read);
}

} // namespace
