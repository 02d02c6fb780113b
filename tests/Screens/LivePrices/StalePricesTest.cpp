// Every live list that mixes a reload with the price feed keeps the newer price: a price stamped
// earlier than the one shown never replaces it, whichever way it came. Without a time on either
// side the incoming price is taken, as before.

#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Time = std::optional<QDateTime>;

// One list under test: loads one product with a price and its time, applies one update, and
// reads the price it shows.
struct LiveList {
    // The closures share ownership of the data source and its storage, which keeps both alive once
    // the function that made the list has returned. The number is a price, except for the most
    // active list, where it is a traded volume.
    std::function<void(const Time&, double)> load;
    std::function<void(const ProductUpdateModel&)> apply;
    std::function<double()> shown;
};

// Finds the item by its type, so other cells ahead of it do not matter. Null means no such item;
// the shown closures dereference the result at once, so load has to run first.
template<typename ViewModel>
std::shared_ptr<ViewModel> firstOf(const ui::MemoryStorage& storage)
{
    for (int section = 0; section < storage.numberOfSections(); ++section) {
        for (const ui::ViewModelPtr& item : storage.items(section)) {
            if (auto typed = std::dynamic_pointer_cast<ViewModel>(item)) {
                return typed;
            }
        }
    }
    return nullptr;
}

// The data source takes two storages, and only the tiles are read back. A share left without a
// price reads as -1, which matches neither of the expected 90 and 100.
LiveList shares()
{
    auto tiles = std::make_shared<ui::MemoryStorage>();
    auto dataSource = std::make_shared<UnderlyingsListDataSource>(tiles, std::make_shared<ui::MemoryStorage>());
    return {
        [dataSource](const Time& time, double price) {
            UnderlyingDomainModel share;
            share.id = QStringLiteral("7");
            share.title = QStringLiteral("Share");
            share.lastTraded = price;
            share.priceUpdateTime = time;
            IndexDomainModel index;
            index.id = QStringLiteral("1001");
            dataSource->setUnderlyings({ share }, index);
        },
        [dataSource](const ProductUpdateModel& update) { dataSource->applyProductUpdates({ update }, false); },
        [tiles] { return firstOf<UnderlyingCollectionCellViewModel>(*tiles)->item.model.lastTraded.value_or(-1); },
    };
}

// Same shape as shares, but the fund keeps its time in priceDateTime, and the title goes in
// without a date so that the fund's own time is the only one loaded.
LiveList funds()
{
    auto tiles = std::make_shared<ui::MemoryStorage>();
    auto dataSource = std::make_shared<FundsListDataSource>(tiles, std::make_shared<ui::MemoryStorage>());
    return {
        [dataSource](const Time& time, double price) {
            FundDomainModel fund;
            fund.id = QStringLiteral("7");
            fund.title = QStringLiteral("Fund");
            fund.lastTraded = price;
            fund.priceDateTime = time;
            dataSource->setFunds({ fund }, TitleDomainModel { QStringLiteral("Funds"), std::nullopt });
        },
        [dataSource](const ProductUpdateModel& update) { dataSource->applyProductUpdates({ update }, false); },
        [tiles] { return firstOf<FundCollectionCellViewModel>(*tiles)->item.model.lastTraded.value_or(-1); },
    };
}

LiveList indices()
{
    auto rows = std::make_shared<ui::MemoryStorage>();
    auto dataSource = std::make_shared<InternationalMarketsDataSource>(rows);
    return {
        [dataSource](const Time& time, double price) {
            IndexDomainModel index;
            index.id = QStringLiteral("7");
            index.title = QStringLiteral("Index");
            index.lastTraded = price;
            // This field is a plain QDateTime, so a missing time is stored as an invalid one. The
            // data source has to read that as "no time" for the case of a record without a time to
            // pass.
            index.priceDateTime = time.value_or(QDateTime());
            dataSource->setIndices({ index });
        },
        [dataSource](const ProductUpdateModel& update) { dataSource->applyUpdates({ update }); },
        [rows] { return firstOf<IndexCellViewModel>(*rows)->item.model.lastTraded; },
    };
}

// This list shows volume, so the test watches whether the volume obeys the price's time: a stale
// update must leave tradedVolume alone too.
LiveList mostActive()
{
    auto rows = std::make_shared<ui::MemoryStorage>();
    auto dataSource = std::make_shared<MostActiveDataSource>(rows);
    return {
        [dataSource](const Time& time, double volume) {
            WarrantDomainModel warrant;
            warrant.id = QStringLiteral("7");
            warrant.title = QStringLiteral("Warrant");
            warrant.tradedVolume = volume;
            warrant.priceUpdateTime = time;
            dataSource->setWarrants({ warrant });
        },
        [dataSource](const ProductUpdateModel& update) { dataSource->update({ update }); },
        [rows] { return firstOf<MostActiveCellViewModel>(*rows)->item.model.tradedVolume.value_or(-1); },
    };
}

// Crosses four lists with five pairs of times. In the first pair the list shows 100 from 12:00:00
// and the update brings 90 from 11:59:57, so 100 stays. Only a strictly older time is refused, as
// the equal pair shows.
TEST(StalePrices, AnOlderPriceNeverReplacesANewerOne)
{
    const QDateTime noon(QDate(2026, 12, 11), QTime(12, 0), Qt::UTC);
    const struct {
        const char* name;
        Time shownTime;
        Time updateTime;
        bool taken;
    } cases[] = {
        { "an older price is stale", noon, noon.addSecs(-3), false },
        { "a newer price is taken", noon, noon.addSecs(3), true },
        { "a price of the same time is taken", noon, noon, true },
        { "an update without a time is taken", noon, std::nullopt, true },
        { "a record without a time takes any update", std::nullopt, noon.addSecs(-3600), true },
    };
    const struct {
        const char* name;
        std::function<LiveList()> make;
    } lists[] = { { "shares", shares }, { "funds", funds }, { "indices", indices }, { "most active", mostActive } };
    for (const auto& list : lists) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(list.name) + ": " + c.name);
            // A fresh list for each case, because a taken update would otherwise leave its 90 and
            // its time to the next one.
            LiveList live = list.make();
            live.load(c.shownTime, 100);
            ProductUpdateModel update;
            update.id = 7;
            // Price and volume get the same number, so one update and one expectation serve all
            // four lists.
            update.lastTraded = 90;
            update.tradedVolume = 90;
            update.priceUpdate = c.updateTime;
            live.apply(update);
            EXPECT_EQ(live.shown(), c.taken ? 90 : 100);
        }
    }
}

// A newer price, then the stale reload taken before it, then a newer reload: the list ends on the
// newest and never shows the stale one in between.
TEST(StalePrices, AStaleReloadBetweenFeedUpdatesKeepsTheFeedsPrice)
{
    const QDateTime noon(QDate(2026, 12, 11), QTime(12, 0), Qt::UTC);
    for (const auto& make : { shares, funds, indices, mostActive }) {
        LiveList live = make();
        live.load(noon, 100);
        // Stamps the price the given seconds after noon and returns what the list shows right
        // after it, so a stale price that got in would be caught at its own step.
        const auto send = [&](int seconds, double price) {
            ProductUpdateModel update;
            update.id = 7;
            update.lastTraded = price;
            update.tradedVolume = price;
            update.priceUpdate = noon.addSecs(seconds);
            live.apply(update);
            return live.shown();
        };
        EXPECT_EQ(send(2, 101), 101) << "the feed";
        // One second past noon is newer than the loaded price but older than the 101 stamped at
        // two seconds, so this holds only if taking an update also stores its time.
        EXPECT_EQ(send(1, 99), 101) << "a reload taken before the feed's update";
        EXPECT_EQ(send(3, 102), 102) << "a newer reload";
    }
}

// The fund list's banner keeps its newer time against an older reload, and still takes the title.
TEST(StalePrices, TheFundBannerKeepsItsNewerTimeAndTakesTheTitle)
{
    const QDateTime noon(QDate(2026, 12, 11), QTime(12, 0), Qt::UTC);
    auto banner = std::make_shared<ui::MemoryStorage>();
    FundsListDataSource dataSource(banner, std::make_shared<ui::MemoryStorage>());
    FundDomainModel fund;
    fund.id = QStringLiteral("7");
    dataSource.setFunds({ fund }, TitleDomainModel { QStringLiteral("Funds"), noon });
    ProductUpdateModel update;
    // 11:59 against the banner's noon: the time is refused while the title of the same update is
    // taken, so the two fields are decided separately.
    update.priceUpdate = noon.addSecs(-60);
    update.title = QStringLiteral("Funds and ETF");
    dataSource.applyTitleUpdate(update);
    // The banner is the header model of section 0, not one of its items.
    auto header = std::dynamic_pointer_cast<TitleBannerCellViewModel>(banner->headerModel(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->item.model.zurichDateTime, noon);
    EXPECT_EQ(header->item.model.title, QStringLiteral("Funds and ETF"));
}

} // namespace
