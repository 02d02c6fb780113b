#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeaderViewModel.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

using Kind = ui::StorageUpdate::Kind;

// What the data source asked of its presenter.
struct Reloads : UnderlyingsListDataSourceDelegate {
    int collection = 0;
    int table = 0;
    std::vector<K::StockDetails::ModuleType> opened;
    void reloadCollectionView() override { ++collection; }
    void reloadTableView() override { ++table; }
    void openDetails(const K::StockDetails::ModuleType& moduleType) override { opened.push_back(moduleType); }
};

UnderlyingDomainModel share(int id, const char* title, double change, double last = 10)
{
    UnderlyingDomainModel model;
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

ProductUpdateModel price(int id, double change, double last = 10)
{
    ProductUpdateModel update;
    update.id = id;
    update.priceChangePct = change;
    update.lastTraded = last;
    return update;
}

CandlestickUpdateModel liveCandle(const CandlestickDomainModel& model, double change)
{
    CandlestickUpdateModel update;
    update.id = model.id.toLongLong();
    update.title = model.title;
    update.priceChangePct = change;
    update.last = change * 100;
    return update;
}

IndexDomainModel smi()
{
    IndexDomainModel index;
    index.id = QStringLiteral("1001");
    index.title = QStringLiteral("SMI");
    index.priceChangePct = 0.001;
    index.lastTraded = 11000;
    return index;
}

class ShareListDataSource : public ::testing::Test
{
protected:
    ShareListDataSource()
    {
        dataSource->setDelegate(reloads);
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
            ids.append(std::static_pointer_cast<UnderlyingCollectionCellViewModel>(item)->item.model.id);
        }
        return ids;
    }
    QStringList rowIds() const
    {
        QStringList ids;
        for (const auto& item : rows->items(0)) {
            ids.append(std::static_pointer_cast<CandlestickCellViewModel>(item)->item.model.id);
        }
        return ids;
    }
    std::shared_ptr<CandlestickCellViewModel> row(int index) const
    {
        return std::static_pointer_cast<CandlestickCellViewModel>(rows->items(0).at(std::size_t(index)));
    }
    std::shared_ptr<CandlestickHeaderViewModel> tableHeader() const
    {
        return std::static_pointer_cast<CandlestickHeaderViewModel>(rows->headerModel(0));
    }
    int count(const std::vector<Kind>& updates, Kind kind) const
    {
        return int(std::count(updates.begin(), updates.end(), kind));
    }
    void clearCounts()
    {
        tileUpdates.clear();
        rowUpdates.clear();
        reloads->collection = reloads->table = 0;
    }

    std::shared_ptr<ui::MemoryStorage> tiles = std::make_shared<ui::MemoryStorage>();
    std::shared_ptr<ui::MemoryStorage> rows = std::make_shared<ui::MemoryStorage>();
    std::shared_ptr<UnderlyingsListDataSource> dataSource = std::make_shared<UnderlyingsListDataSource>(tiles, rows);
    std::shared_ptr<Reloads> reloads = std::make_shared<Reloads>();
    QObject context;
    std::vector<Kind> tileUpdates;
    std::vector<Kind> rowUpdates;
};

TEST_F(ShareListDataSource, UpdatesBeforeTheFirstLoadAreDropped)
{
    dataSource->applyProductUpdates({ price(1, 0.01) }, true);
    dataSource->applyIndexUpdate(price(1001, 0.01));
    dataSource->applyCandlestickUpdates({ liveCandle(candle(1, "a", 0), 0.01) }, true);
    dataSource->applyCandlesticks({ liveCandle(candle(1, "a", 0), 0.01) }, true, -3, 3);
    EXPECT_EQ(tiles->numberOfSections(), 0);
    EXPECT_EQ(rows->numberOfSections(), 0);
}

TEST_F(ShareListDataSource, EmptyListGivesTheCardAloneAndAZeroRange)
{
    dataSource->setUnderlyings({}, smi());
    EXPECT_EQ(tiles->numberOfItems(0), 0);
    ASSERT_NE(std::dynamic_pointer_cast<IndexCellViewModel>(tiles->headerModel(0)), nullptr);
    EXPECT_EQ(dataSource->colorManager()->minMaxPrice(), PriceChangeColorManager::MinMax(0, 0));
}

TEST_F(ShareListDataSource, PricesRebindOnlyChangedTilesAndMoveOnlyByChange)
{
    const struct {
        const char* name;
        bool byChange;
        QStringList order;
        int moves;
    } cases[] = {
        { "by title: nothing moves", false, { "1", "2", "3" }, 0 },
        { "by change: the riser moves up", true, { "1", "3", "2" }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataSource->setUnderlyings({ share(1, "a", 0.03), share(2, "b", 0.01), share(3, "c", -0.01) }, smi());
        clearCounts();
        // An unchanged tile, a tile that rises (inside the colour range), an unknown product and the index.
        dataSource->applyProductUpdates({ price(1, 0.03), price(3, 0.025), price(99, 0.01), price(1001, 0.005) },
                                        c.byChange);
        EXPECT_EQ(tileIds(), c.order);
        EXPECT_EQ(count(tileUpdates, Kind::reloadRows), 1);
        EXPECT_EQ(count(tileUpdates, Kind::moveRow), c.moves);
        EXPECT_EQ(count(tileUpdates, Kind::reloadAll), 0);
        EXPECT_EQ(reloads->collection, 0);
        int position = 0;
        for (const auto& item : tiles->items(0)) {
            EXPECT_EQ(std::static_pointer_cast<UnderlyingCollectionCellViewModel>(item)->item.position, position++);
        }
    }
}

TEST_F(ShareListDataSource, AChangeOutsideTheColourRangeReloadsOnceAndTheRangeStaysWide)
{
    dataSource->setUnderlyings({ share(1, "a", 0.01), share(2, "b", -0.01) }, smi());
    clearCounts();
    dataSource->applyProductUpdates({ price(1, 0.03), price(2, -0.04) }, false);
    EXPECT_EQ(reloads->collection, 1) << "both ends widened in one batch: one reload";
    EXPECT_EQ(dataSource->colorManager()->minMaxPrice(), PriceChangeColorManager::MinMax(-0.04, 0.03));
    dataSource->applyProductUpdates({ price(1, 0.02) }, false);
    EXPECT_EQ(reloads->collection, 1);
    EXPECT_EQ(dataSource->colorManager()->minMaxPrice(), PriceChangeColorManager::MinMax(-0.04, 0.03));
}

TEST_F(ShareListDataSource, TheIndexUpdateRebindsTheCardOnly)
{
    dataSource->setUnderlyings({ share(1, "a", 0.01) }, smi());
    clearCounts();
    dataSource->applyIndexUpdate(price(1001, 0.002, 11050));
    const auto card = std::static_pointer_cast<IndexCellViewModel>(tiles->headerModel(0));
    EXPECT_DOUBLE_EQ(card->item.model.lastTraded, 11050);
    EXPECT_EQ(tileUpdates, std::vector<Kind> { Kind::reloadHeaders });
    EXPECT_DOUBLE_EQ(
        std::static_pointer_cast<UnderlyingCollectionCellViewModel>(tiles->items(0).at(0))->item.model.priceChangePct,
        0.01);
    card->action();
    ASSERT_EQ(reloads->opened.size(), 1u);
    EXPECT_EQ(reloads->opened.front(), K::StockDetails::ModuleType::indexInfo(QStringLiteral("1001")));
}

TEST_F(ShareListDataSource, RefreshedCandlesWithEqualAndNewBounds)
{
    const CandlestickDomainModel a = candle(1, "a", 0.01);
    const CandlestickDomainModel b = candle(2, "b", -0.01);
    const CandlestickDomainModel index = candle(1001, "SMI", 0.002);
    const struct {
        const char* name;
        double min, max;
        int tableReloads;
        int rowReloads;
    } cases[] = {
        { "equal bounds: only the changed row", -2, 2, 0, 1 },
        { "new bounds: the whole table, every row with the new limits", -3, 4, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataSource->setCandlesticks({ a, b }, index, -2, 2);
        clearCounts();
        dataSource->applyCandlesticks({ liveCandle(a, 0.01), liveCandle(b, -0.015), liveCandle(index, 0.003) }, false,
                                      c.min, c.max);
        EXPECT_EQ(reloads->table, c.tableReloads);
        EXPECT_EQ(count(rowUpdates, Kind::reloadRows), c.rowReloads);
        EXPECT_EQ(count(rowUpdates, Kind::reloadHeaders), 1);
        EXPECT_DOUBLE_EQ(row(1)->item.model.priceChangePct, -0.015);
        for (int i : { 0, 1 }) {
            EXPECT_EQ(row(i)->item.limits, std::make_pair(c.min, c.max));
        }
        EXPECT_EQ(tableHeader()->candlestickViewModel->item.limits, std::make_pair(c.min, c.max));
        EXPECT_DOUBLE_EQ(tableHeader()->candlestickViewModel->item.model.priceChangePct, 0.003);
    }
}

TEST_F(ShareListDataSource, OnlyTheIndexCandleIgnoresRefreshesButTakesLiveCandles)
{
    const CandlestickDomainModel index = candle(1001, "SMI", 0.002);
    dataSource->setCandlesticks({}, index, -2, 2);
    clearCounts();
    dataSource->applyCandlesticks({ liveCandle(index, 0.05) }, false, -5, 5);
    EXPECT_TRUE(rowUpdates.empty());
    EXPECT_EQ(tableHeader()->candlestickViewModel->item.limits, std::make_pair(-2.0, 2.0));
    dataSource->applyCandlestickUpdates({ liveCandle(index, 0.01) }, true);
    EXPECT_EQ(rowUpdates, std::vector<Kind> { Kind::reloadHeaders });
    EXPECT_DOUBLE_EQ(tableHeader()->candlestickViewModel->item.model.priceChangePct, 0.01);
}

TEST_F(ShareListDataSource, LiveCandlesMoveRowsByChange)
{
    const CandlestickDomainModel a = candle(1, "a", 0.01);
    const CandlestickDomainModel b = candle(2, "b", 0.005);
    dataSource->setCandlesticks({ a, b }, std::nullopt, -2, 2);
    clearCounts();
    dataSource->applyCandlestickUpdates({ liveCandle(b, 0.02) }, true);
    EXPECT_EQ(rowIds(), (QStringList { "2", "1" }));
    EXPECT_EQ(count(rowUpdates, Kind::moveRow), 1);
    EXPECT_EQ(count(rowUpdates, Kind::reloadAll), 0);
    EXPECT_EQ(tableHeader()->candlestickViewModel, nullptr);
}

} // namespace
