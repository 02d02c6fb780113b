// The indices page's rows under live batches handed to its own data source: which cards bind
// again, the colour range, the rows' values and times.

#include "IndicesPageFixture.h"

namespace {

using testwait::waitUntil;

// Loaded rows and nearly every update carry this one time. A price of the same time is taken, so a
// batch binds rows or does nothing by its values and not by its age.
const QDateTime kLoaded(QDate(2026, 7, 1), QTime(8, 0), Qt::UTC);

class IndexRows : public IndicesPage
{
protected:
    // The page showing three indices with changes from -2 % to +3 %, loaded twice, feed quiet.
    void showList()
    {
        // The lowest and highest change here, -0.02 and 0.03, are the colour range the first cases
        // expect.
        answerList({ indexJson(7, "Alpha", 0.01, kLoaded), indexJson(11, "Beta", -0.02, kLoaded),
                     indexJson(20, "Gamma", 0.03, kLoaded) });
        show();
        ASSERT_TRUE(loaded(2));
        ASSERT_EQ(rows().size(), 3U);
        // Lets the binds caused by loading finish before a test counts its own.
        settledBinds();
    }
};

// The cases run in order on one page without a reload, so each starts from what the ones before it
// left. "No price time" repeats the 1010 of "a new price" and still binds row 7, since the missing
// time alone is a change.
TEST_F(IndexRows, ABatchBindsTheRowsItChangesOnceAndAWiderRangeBindsThemAll)
{
    showList();
    const QDateTime now = kLoaded.addSecs(600);
    dataSource().setClock([now] { return now; });
    const QStringList all { "7", "11", "20" };
    // The range does not shrink with the values: Beta goes from -0.02 to -0.016 and Gamma from
    // 0.03 to 0.025, yet it stays at -0.02 to 0.03. The 0.5 of the unknown index 99 does not count
    // either. Only the last two cases pass an end, and a new range binds every row.
    const struct {
        const char* name;
        std::vector<ProductUpdateModel> batch;
        QStringList bound;
        PriceChangeColorManager::MinMax range;
    } cases[] = {
        { "the same values", { indexUpdate(7, 0.01, 1007, kLoaded) }, {}, { -0.02, 0.03 } },
        { "a new price", { indexUpdate(7, 0.01, 1010, kLoaded) }, { "7" }, { -0.02, 0.03 } },
        { "two updates of one row",
          { indexUpdate(11, -0.015, 1012, kLoaded), indexUpdate(11, -0.016, 1013, kLoaded) },
          { "11" },
          { -0.02, 0.03 } },
        { "a change, then the same values again",
          { indexUpdate(20, 0.025, 1020, kLoaded), indexUpdate(20, 0.025, 1020, kLoaded) },
          { "20" },
          { -0.02, 0.03 } },
        { "no price time", { indexUpdate(7, 0.01, 1010, std::nullopt) }, { "7" }, { -0.02, 0.03 } },
        { "an unknown index", { indexUpdate(99, 0.5, 1, kLoaded) }, {}, { -0.02, 0.03 } },
        { "a larger rise", { indexUpdate(20, 0.04, 1021, kLoaded) }, all, { -0.02, 0.04 } },
        { "a larger fall and rise",
          { indexUpdate(7, -0.05, 990, kLoaded), indexUpdate(11, 0.06, 1000, kLoaded) },
          all,
          { -0.05, 0.06 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingIndexCell::bound().clear();
        dataSource().applyUpdates(c.batch);
        QStringList bound = settledBinds();
        // Bind order is left open, but a row bound twice would show, as "11 11" instead of "11".
        bound.sort();
        QStringList expected = c.bound;
        expected.sort();
        EXPECT_EQ(bound.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(dataSource().colorManager()->minMaxPrice(), c.range);
    }
    const struct {
        const char* id;
        double change;
        double price;
        QDateTime time;
    } finals[] = {
        { "7", -0.05, 990, kLoaded },
        { "11", 0.06, 1000, kLoaded },
        { "20", 0.04, 1021, kLoaded },
    };
    for (const auto& f : finals) {
        SCOPED_TRACE(f.id);
        const IndexDomainModel& index = row(QString::fromLatin1(f.id))->item.model;
        EXPECT_DOUBLE_EQ(index.priceChangePct, f.change);
        EXPECT_DOUBLE_EQ(index.lastTraded, f.price);
        EXPECT_EQ(index.priceDateTime, f.time);
    }
    EXPECT_EQ(titles(), QStringList({ "Alpha", "Beta", "Gamma" })) << "no row added, removed or moved";
}

TEST_F(IndexRows, TheHeaderTakesANewDateInPlace)
{
    showList();
    QList<ui::StorageUpdate::Kind> updates;
    QObject::connect(dataSource().storage().get(), &ui::MemoryStorage::updated, vc,
                     [&](const ui::StorageUpdate& update) { updates.append(update.kind); });
    RecordingIndexCell::bound().clear();
    const QDateTime later = kLoaded.addSecs(3 * 3600);
    dataSource().updateHeader(later);
    // Read before the event loop runs again, so the header has to change inside updateHeader
    // itself.
    EXPECT_EQ(headerText(), headerTextOf(later)) << "at once";
    EXPECT_TRUE(settledBinds().isEmpty());
    // One header event and nothing else: a storage update of another kind would lengthen this
    // list.
    EXPECT_EQ(updates, QList<ui::StorageUpdate::Kind> { ui::StorageUpdate::Kind::reloadHeaders });
    EXPECT_EQ(headerText(), headerTextOf(later));
}

} // namespace
