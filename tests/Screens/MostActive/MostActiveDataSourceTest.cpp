// The most-traded warrants' order and rows, without the service: the sort rule, and what a batch
// of live updates rebinds.

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractor.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCellViewModel.h"
#include "Library/BusinessLogic/Services/Warrants/MostActiveOrder.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/StorageUpdate.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A volume of nullopt means that the warrant has none, which the cases below keep apart from a
// volume of 0.
WarrantDomainModel warrant(const QString& id, const QString& title, std::optional<double> volume)
{
    WarrantDomainModel w;
    w.id = id;
    w.title = title;
    w.tradedVolume = volume;
    return w;
}

QStringList ids(const std::vector<WarrantDomainModel>& warrants)
{
    QStringList result;
    for (const WarrantDomainModel& w : warrants) {
        result.append(w.id);
    }
    return result;
}

TEST(MostActiveSort, ByVolumeThenLowercasedTitleWithoutVolumeLast)
{
    // Each case gives a list and the ids in the order the sort must leave. In the third one the
    // volumes are none, 1, none and 0: warrants 2 and 4 lead because even 0 ranks above no volume,
    // then "Alpha" comes before "zeta", which gives 2, 4, 3, 1.
    const struct {
        const char* name;
        std::vector<WarrantDomainModel> warrants;
        QStringList expected;
    } cases[] = {
        { "larger volume first",
          { warrant("1", "a", 10), warrant("2", "b", 30), warrant("3", "c", 20) },
          { "2", "3", "1" } },
        { "equal volumes by lowercased title", { warrant("1", "Beta", 5), warrant("2", "alpha", 5) }, { "2", "1" } },
        { "without volume last, by title",
          { warrant("1", "zeta", std::nullopt), warrant("2", "x", 1), warrant("3", "Alpha", std::nullopt),
            warrant("4", "y", 0) },
          { "2", "4", "3", "1" } },
        { "equal titles keep their order",
          { warrant("1", "Same", 5), warrant("2", "same", 5), warrant("3", "same", std::nullopt),
            warrant("4", "SAME", std::nullopt) },
          { "1", "2", "3", "4" } },
        // U+FF41 is one UTF-16 unit above the surrogates of U+1F600, but a smaller code point.
        { "titles by code points",
          { warrant("1", QString::fromUcs4(U"\U0001F600"), 1), warrant("2", QString::fromUcs4(U"\uFF41"), 1) },
          { "2", "1" } },
        { "empty list", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sort works in place and the table is const, so each case sorts a copy.
        std::vector<WarrantDomainModel> warrants = c.warrants;
        MostActiveOrder::sort(warrants);
        EXPECT_EQ(ids(warrants), c.expected);
    }
}

class MostActiveRows : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }

    // Three rows on a new storage, then the storage's announcements are recorded.
    void reset()
    {
        storage = std::make_shared<ui::MemoryStorage>();
        // The data source writes into the same storage the tests read, so a row looked up through
        // the storage shows what an update did.
        dataSource = std::make_unique<MostActiveDataSource>(storage);
        // The list goes in with a missing volume ahead of 7, and the tests expect 11, 12, 13 back:
        // the data source keeps the order it is given and leaves sorting to its caller.
        dataSource->setWarrants({ warrant("11", "a", 100), warrant("12", "b", std::nullopt), warrant("13", "c", 7) });
        updates.clear();
        // Connected only after the list is set, so filling the storage is not recorded. The
        // connection ends with its storage, so a second reset() does not record twice.
        QObject::connect(storage.get(), &ui::MemoryStorage::updated,
                         [this](const ui::StorageUpdate& update) { updates.push_back(update); });
    }

    // Updates carry a number as id where warrants carry text, so 11 here has to find the row with
    // the id "11".
    static ProductUpdateModel update(qint64 id, std::optional<double> volume)
    {
        ProductUpdateModel u;
        u.id = id;
        u.tradedVolume = volume;
        return u;
    }

    std::shared_ptr<MostActiveCellViewModel> row(int index) const
    {
        // The cast is unchecked and relies on section 0 holding nothing but these view models. An
        // index past the end throws from at().
        return std::static_pointer_cast<MostActiveCellViewModel>(storage->items(0).at(std::size_t(index)));
    }

    // The rows rebound since the set-up, in order.
    std::vector<int> reboundRows() const
    {
        std::vector<int> rows;
        for (const ui::StorageUpdate& u : updates) {
            // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_EQ(u.kind, ui::StorageUpdate::Kind::reloadRows) << "only single rows are rebound";
            // Flattening the paths makes one announcement of two rows equal to two announcements
            // of one row, so the tests fix which rows are rebound and not how they are grouped.
            for (const ui::IndexPath& path : u.rows) {
                rows.push_back(path.row);
            }
        }
        return rows;
    }

    std::shared_ptr<ui::MemoryStorage> storage;
    std::unique_ptr<MostActiveDataSource> dataSource;
    std::vector<ui::StorageUpdate> updates;
};

TEST_F(MostActiveRows, OneSectionUnderTheUpperCasedHeaderRankedFromZero)
{
    ASSERT_EQ(storage->numberOfSections(), 1);
    auto header = std::dynamic_pointer_cast<SettingsHeaderViewModel>(storage->headerModel(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->item.name, QStringLiteral("TOP 10 TRADED WARRANTS"));
    EXPECT_FALSE(header->item.buttonTitle.has_value());
    for (int i = 0; i < 3; ++i) {
        // The index counts from 0; the rank shown in the cell is one higher.
        EXPECT_EQ(row(i)->item.index, i);
        EXPECT_FALSE(row(i)->isUpdated);
    }
    dataSource->setWarrants({});
    EXPECT_EQ(storage->numberOfItems(0), 0);
    ASSERT_NE(storage->headerModel(0), nullptr) << "the header stays over an empty list";
}

TEST_F(MostActiveRows, ABatchRebindsOnlyTheRowsWhoseVolumeChanged)
{
    // Every case starts from the volumes 100, none and 7 in rows 0, 1 and 2. A batch is judged by
    // its end result: 50 then 9 for id 13 rebinds row 2 once with 9, while 50 then 7 ends where it
    // began and rebinds nothing.
    const struct {
        const char* name;
        std::vector<ProductUpdateModel> batch;
        std::vector<int> rebound;
        // The volumes expected after the batch in all three rows, so a change that lands in the
        // wrong row shows up too.
        std::optional<double> volume11, volume12, volume13;
    } cases[] = {
        { "equal volume", { update(11, 100) }, {}, 100, std::nullopt, 7 },
        { "both absent", { update(12, std::nullopt) }, {}, 100, std::nullopt, 7 },
        { "a change", { update(13, 8) }, { 2 }, 100, std::nullopt, 8 },
        { "a volume for a row without one", { update(12, 3) }, { 1 }, 100, 3, 7 },
        { "an absent value clears", { update(11, std::nullopt) }, { 0 }, std::nullopt, std::nullopt, 7 },
        { "the last of two wins", { update(13, 50), update(13, 9) }, { 2 }, 100, std::nullopt, 9 },
        { "back to the old value in one batch", { update(13, 50), update(13, 7) }, {}, 100, std::nullopt, 7 },
        { "unknown ids", { update(99, 1) }, {}, 100, std::nullopt, 7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new storage and data source for each case, otherwise the volumes and isUpdated marks
        // of the previous batch would carry over.
        reset();
        dataSource->update(c.batch);
        EXPECT_EQ(reboundRows(), c.rebound);
        EXPECT_EQ(row(0)->item.model.tradedVolume, c.volume11);
        EXPECT_EQ(row(1)->item.model.tradedVolume, c.volume12);
        EXPECT_EQ(row(2)->item.model.tradedVolume, c.volume13);
        // Only row 2 is looked at, so the mark is expected just for the batches that rebind it; a
        // change in row 0 or 1 must leave it unset.
        EXPECT_EQ(row(2)->isUpdated, !c.rebound.empty() && c.rebound.front() == 2);
        // When id 11 loses its volume, a sort would move it behind 13. It still has to stay in row
        // 0, since updates change values and not places.
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            order.append(row(i)->item.model.id);
            EXPECT_EQ(row(i)->item.index, i);
        }
        EXPECT_EQ(order, QStringList({ "11", "12", "13" })) << "order and ranks never change";
    }
}

TEST(MostActiveRowsBeforeAList, ABatchDoesNothing)
{
    auto storage = std::make_shared<ui::MemoryStorage>();
    MostActiveDataSource dataSource(storage);
    ProductUpdateModel u;
    u.id = 11;
    u.tradedVolume = 1;
    // No list was set, so there is no section to look in. The batch must neither fail nor create
    // one.
    dataSource.update({ u });
    EXPECT_EQ(storage->numberOfSections(), 0);
}

} // namespace
