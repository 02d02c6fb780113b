/*
 * Drives a funds data source that fills one storage with tiles and another with candlestick rows,
 * and checks how little it redraws for a given update. A typical test loads data with setFunds()
 * or setCandlesticks(), clears the recorded counts, sends live updates through the apply methods
 * and compares the stored view models with what was recorded. Two channels are recorded: the
 * storages' update signals for single rows, moves and headers, and the delegate's calls for a
 * reload of the whole collection or table. An apply call before the first load must change
 * nothing.
 */
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeaderViewModel.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <QObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Kind = ui::StorageUpdate::Kind;

// What the data source asked of its presenter.
struct Reloads : FundsListDataSourceDelegate {
    int collection = 0;
    int table = 0;
    void reloadCollectionView() override { ++collection; }
    void reloadTableView() override { ++table; }
};

FundDomainModel fund(int id, const char* title, double change, std::optional<double> last = 10)
{
    FundDomainModel model;
    model.id = QString::number(id);
    model.title = QString::fromLatin1(title);
    model.priceChangePct = change;
    model.lastTraded = last;
    return model;
}

CandlestickDomainModel candle(int id, const char* title, double change)
{
    CandlestickDomainModel model;
    model.id = QString::number(id);
    model.title = QString::fromLatin1(title);
    model.priceChangePct = change;
    model.last = change * 100;
    return model;
}

// The default last price of 10 equals the one in fund(), so price(1, 0.03) on a fund with a change
// of 0.03 is an update that alters nothing.
ProductUpdateModel price(int id, double change, double last = 10)
{
    ProductUpdateModel update;
    update.id = id;
    update.priceChangePct = change;
    update.lastTraded = last;
    return update;
}

// Takes id and title from the row it is meant to hit. The last value follows the same rule as in
// candle(), change * 100, so a change of 0.015 gives 1.5.
CandlestickUpdateModel liveCandle(const CandlestickDomainModel& model, double change)
{
    CandlestickUpdateModel update;
    update.id = model.id.toLongLong();
    update.title = model.title;
    update.priceChangePct = change;
    update.last = change * 100;
    return update;
}

QDateTime noon(int day)
{
    return QDateTime(QDate(2026, 12, day), QTime(12, 0), QTimeZone::utc());
}

TitleDomainModel etfTitle()
{
    return { QStringLiteral("Exchange-traded funds"), noon(13) };
}

// A refreshed title as the interactor hands it over: no product, the title's date and text.
ProductUpdateModel refreshedTitle(std::optional<QDateTime> date, std::optional<QString> text)
{
    ProductUpdateModel update;
    update.priceUpdate = std::move(date);
    update.title = std::move(text);
    return update;
}

class FundsListDataSourceTest : public ::testing::Test
{
protected:
    FundsListDataSourceTest()
    {
        dataSource->setDelegate(reloads);
        // One handler serves both storages and picks the list by the captured pointer, so tile and
        // row updates are counted apart, in the order they arrive.
        for (auto* storage : { tiles.get(), rows.get() }) {
            QObject::connect(storage, &ui::MemoryStorage::updated, &context,
                             [this, storage](const ui::StorageUpdate& update) {
                                 (storage == tiles.get() ? tileUpdates : rowUpdates).push_back(update.kind);
                             });
        }
    }

    QStringList tileIds() const
    {
        QStringList ids;
        for (const auto& item : tiles->items(0)) {
            ids.append(std::static_pointer_cast<FundCollectionCellViewModel>(item)->item.model.id);
        }
        return ids;
    }
    std::shared_ptr<FundCollectionCellViewModel> tile(int index) const
    {
        return std::static_pointer_cast<FundCollectionCellViewModel>(tiles->items(0).at(std::size_t(index)));
    }
    std::shared_ptr<CandlestickCellViewModel> row(int index) const
    {
        return std::static_pointer_cast<CandlestickCellViewModel>(rows->items(0).at(std::size_t(index)));
    }
    std::shared_ptr<TitleBannerCellViewModel> banner() const
    {
        return std::dynamic_pointer_cast<TitleBannerCellViewModel>(tiles->headerModel(0));
    }
    std::shared_ptr<CandlestickHeaderViewModel> tableHeader() const
    {
        return std::dynamic_pointer_cast<CandlestickHeaderViewModel>(rows->headerModel(0));
    }
    static int count(const std::vector<Kind>& updates, Kind kind)
    {
        return int(std::count(updates.begin(), updates.end(), kind));
    }
    // Drops whatever the load itself recorded, so call it between the load and the step under
    // test. The stored data stays as it is.
    void clearCounts()
    {
        tileUpdates.clear();
        rowUpdates.clear();
        reloads->collection = reloads->table = 0;
    }

    std::shared_ptr<ui::MemoryStorage> tiles = std::make_shared<ui::MemoryStorage>();
    std::shared_ptr<ui::MemoryStorage> rows = std::make_shared<ui::MemoryStorage>();
    std::shared_ptr<FundsListDataSource> dataSource = std::make_shared<FundsListDataSource>(tiles, rows);
    std::shared_ptr<Reloads> reloads = std::make_shared<Reloads>();
    // The receiver of the connections made in the constructor. Declared after the storages and the
    // data source, it is destroyed before them, which cuts off the handlers and their captured
    // this first.
    QObject context;
    std::vector<Kind> tileUpdates;
    std::vector<Kind> rowUpdates;
};

TEST_F(FundsListDataSourceTest, UpdatesBeforeTheFirstLoadsChangeNothing)
{
    dataSource->applyProductUpdates({ price(1, 0.01) }, true);
    dataSource->applyTitleUpdate(refreshedTitle(noon(14), QStringLiteral("New")));
    dataSource->applyCandlestickUpdates({ liveCandle(candle(1, "a", 0), 0.01) }, true);
    dataSource->applyCandlesticks({ liveCandle(candle(1, "a", 0), 0.01) }, true, -3, 3);
    // Updates must not create sections by themselves; that is left to the first load. The two
    // counters never go below 0, so a sum of 0 means that neither reload was asked for.
    EXPECT_EQ(tiles->numberOfSections(), 0);
    EXPECT_EQ(rows->numberOfSections(), 0);
    EXPECT_EQ(reloads->collection + reloads->table, 0);
}

TEST_F(FundsListDataSourceTest, TheBannerHasNoActionAndTheTableHeaderOnlyTheAxis)
{
    // Even an empty fund list gets its banner, and the colour range is then 0 to 0.
    dataSource->setFunds({}, etfTitle());
    dataSource->setCandlesticks({ candle(1, "a", 0.01) }, -2, 2);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(tiles->numberOfItems(0), 0);
    EXPECT_FALSE(banner()->action);
    EXPECT_EQ(banner()->item.model, etfTitle());
    EXPECT_EQ(dataSource->colorManager()->minMaxPrice(), PriceChangeColorManager::MinMax(0, 0));
    ASSERT_NE(tableHeader(), nullptr);
    EXPECT_EQ(tableHeader()->candlestickViewModel, nullptr);
    EXPECT_FALSE(tableHeader()->action);
    EXPECT_FALSE(tableHeader()->item.empty());
}

TEST_F(FundsListDataSourceTest, ARefreshedTitleRebindsTheBannerOnlyWhenItsDateOrTextDiffers)
{
    const struct {
        const char* name;
        std::optional<QDateTime> date;
        std::optional<QString> text;
        bool rebinds;
        QString shownText;
    } cases[] = {
        { "the same date and text", noon(13), QStringLiteral("Exchange-traded funds"), false,
          QStringLiteral("Exchange-traded funds") },
        { "another text", noon(13), QStringLiteral("ETF today"), true, QStringLiteral("ETF today") },
        { "another date", noon(14), QStringLiteral("Exchange-traded funds"), true,
          QStringLiteral("Exchange-traded funds") },
        { "no date any more", std::nullopt, QStringLiteral("Exchange-traded funds"), true,
          QStringLiteral("Exchange-traded funds") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataSource->setFunds({ fund(1, "a", 0.01) }, etfTitle());
        clearCounts();
        dataSource->applyTitleUpdate(refreshedTitle(c.date, c.text));
        // The whole list is compared, so a second header reload or an extra row update also fails
        // the case.
        EXPECT_EQ(tileUpdates, c.rebinds ? std::vector<Kind> { Kind::reloadHeaders } : std::vector<Kind> {});
        EXPECT_EQ(reloads->collection, 0) << "the tiles stay bound";
        EXPECT_EQ(banner()->item.model.title, c.shownText);
        // A title without a date must clear the stored one, not leave the old date in place.
        EXPECT_EQ(banner()->item.model.zurichDateTime, c.date);
    }
}

TEST_F(FundsListDataSourceTest, PricesApplyInBatchOrderAndRebindOnlyChangedTiles)
{
    // The funds start at 0.03, 0.01 and -0.01. In the third case both updates hit fund 3: the
    // later price, 12, wins and the tile is rebound once. In the last case fund 3 rises to 0.025,
    // between the other two, so it takes second place with one move and one rebind.
    const struct {
        const char* name;
        std::vector<ProductUpdateModel> batch;
        bool byChange;
        QStringList order;
        int rebinds;
        int moves;
        double lastOfFund3;
    } cases[] = {
        { "an unknown fund is ignored", { price(99, 0.02, 5) }, false, { "1", "2", "3" }, 0, 0, 10 },
        { "equal values rebind nothing", { price(1, 0.03), price(3, -0.01) }, true, { "1", "2", "3" }, 0, 0, 10 },
        { "two updates of one fund: the last stays, one rebind",
          { price(3, 0.005, 11), price(3, 0.006, 12) },
          false,
          { "1", "2", "3" },
          1,
          0,
          12 },
        { "by change the riser moves up", { price(3, 0.025, 11) }, true, { "1", "3", "2" }, 1, 1, 11 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataSource->setFunds({ fund(1, "a", 0.03), fund(2, "b", 0.01), fund(3, "c", -0.01) }, etfTitle());
        clearCounts();
        dataSource->applyProductUpdates(c.batch, c.byChange);
        EXPECT_EQ(tileIds(), c.order);
        EXPECT_EQ(count(tileUpdates, Kind::reloadRows), c.rebinds);
        EXPECT_EQ(count(tileUpdates, Kind::moveRow), c.moves);
        // The changes sent all lie within the loaded range of -0.01 to 0.03, so the colours of the
        // other tiles still hold and no full reload is due.
        EXPECT_EQ(reloads->collection, 0);
        const auto fund3 = tile(int(c.order.indexOf(QStringLiteral("3"))));
        EXPECT_EQ(fund3->item.model.lastTraded, c.lastOfFund3);
        for (int i = 0; i < 3; ++i) {
            // After a move the stored positions must match the new places as well, not just the
            // order of the items.
            EXPECT_EQ(tile(i)->item.position, i);
        }
    }
}

TEST_F(FundsListDataSourceTest, ChangesThatRoundAlikeKeepTitleOrder)
{
    dataSource->setFunds({ fund(1, "alpha", 0.01), fund(2, "beta", 0.01) }, etfTitle());
    // Both changes display as 1.23%. By the raw values beta would come first, but as they round
    // alike the title decides and alpha stays ahead.
    dataSource->applyProductUpdates({ price(1, 0.01231), price(2, 0.01234) }, true);
    EXPECT_EQ(tileIds(), (QStringList { "1", "2" }));
}

TEST_F(FundsListDataSourceTest, AChangeBelowTheColourRangeReloadsEveryTileOnce)
{
    dataSource->setFunds({ fund(1, "a", 0.01), fund(2, "b", -0.01) }, etfTitle());
    clearCounts();
    // The new low of -0.04 widens the range, which affects the colours of all tiles, and one
    // reload covers the batch. The upper bound stays 0.01 although fund 1 has dropped to 0.005:
    // the range grows here but does not shrink.
    dataSource->applyProductUpdates({ price(1, 0.005), price(2, -0.04) }, false);
    EXPECT_EQ(reloads->collection, 1);
    EXPECT_EQ(dataSource->colorManager()->minMaxPrice(), PriceChangeColorManager::MinMax(-0.04, 0.01));
    // The counter is not cleared in between, so a value of 1 means this second batch added no
    // reload.
    dataSource->applyProductUpdates({ price(2, -0.02) }, false);
    EXPECT_EQ(reloads->collection, 1) << "inside the widened range";
}

TEST_F(FundsListDataSourceTest, RefreshedCandles)
{
    const CandlestickDomainModel a = candle(1, "a", 0.01);
    const CandlestickDomainModel b = candle(2, "b", -0.01);
    const struct {
        const char* name;
        // With equal bounds just the changed row is rebound, through the storage. With new ones
        // the table reload covers the rows, so no separate row rebind is expected.
        double min, max;
        int tableReloads;
        int rowRebinds;
        std::pair<double, double> limitsOfB;
    } cases[] = {
        { "equal bounds: the changed row alone", -2, 2, 0, 1, { -2, 2 } },
        // b is missing from this refresh: it keeps the limits it had.
        { "new bounds: the whole table, matched rows with the new limits", -3, 4, 1, 0, { -2, 2 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataSource->setCandlesticks({ a, b }, -2, 2);
        // A copy, as the header's own values may be replaced by the call below.
        const std::vector<double> axisBefore = tableHeader()->item;
        clearCounts();
        dataSource->applyCandlesticks({ liveCandle(a, 0.015) }, false, c.min, c.max);
        EXPECT_EQ(reloads->table, c.tableReloads);
        EXPECT_EQ(count(rowUpdates, Kind::reloadRows), c.rowRebinds);
        EXPECT_EQ(count(rowUpdates, Kind::reloadHeaders), 0);
        EXPECT_DOUBLE_EQ(row(0)->item.model.priceChangePct, 0.015);
        EXPECT_EQ(row(0)->item.limits, std::make_pair(c.min, c.max));
        EXPECT_EQ(row(1)->item.limits, c.limitsOfB);
        // The axis has to change in the case that reloads the table and stay equal in the other.
        // The storage sends no header update in either, so a new axis depends on the table reload
        // to be shown.
        EXPECT_EQ(tableHeader()->item != axisBefore, c.tableReloads == 1) << "the axis follows new bounds";
    }
}

} // namespace
