// The warrant details table's rows from a record and from live updates, read from the data
// source's storage as "Title=value" lines.

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/DataSource/WarrantDetailsDataSource.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/StorageUpdate.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Category = K::CategoryType;

// Every field the rows read, each with a value of its own.
WarrantDomainModel fullRecord(std::optional<Category> category)
{
    WarrantDomainModel w;
    w.id = QStringLiteral("100001");
    w.title = QStringLiteral("Alpine Call Warrant");
    w.categoryType = category;
    w.valor = QStringLiteral("1234567");
    // The strike level fills row 1 under a title that depends on the category: "Strike" for a
    // plain warrant and "Knock-out level" for a knock-out. A range warrant has no row for it.
    w.strikeLevel = 81.5;
    w.exerciseDate = QDateTime(QDate(2025, 12, 31), QTime(12, 0), Qt::LocalTime);
    w.extendedTradingHoursFlag = false;
    w.closing = 1.5;
    w.ratio = QStringLiteral("10:1");
    w.impliedVolatility = 0.2345;
    w.delta = 0.456;
    w.priceCurrency = QStringLiteral("CHF");
    w.leverage = 3.2;
    // 7.125 is exact in binary and lies halfway between two results, so the expected "7.13" pins
    // rounding away from zero.
    w.gearing = 7.125;
    w.barrierLevel = 70;
    w.barrierUpperLevel = 90.5;
    w.eventsInRange = 12;
    w.tradingDaysToMaturity = 250;
    w.paymentCapLevel = 10;
    w.paymentAmount = 0.25;
    w.tradedVolume = 1234567.89;
    w.priceBid = 1.1;
    w.priceAsk = 1.2;
    return w;
}

// A record with nothing but its identity and category.
WarrantDomainModel bareRecord(std::optional<Category> category)
{
    // The other fields keep their defaults, which shows what each row prints when the service
    // leaves its value out.
    WarrantDomainModel w;
    w.id = QStringLiteral("100002");
    w.categoryType = category;
    return w;
}

// Runs the data source against a plain in-memory storage, with no page or table. A test calls
// setup with a record, may pass batches to update, and reads the rows back through the helpers.
// Section 0 holds the price row, section 1 the traded volume and section 2 the figures. The
// helpers cast to references, so a row of the wrong kind throws and fails the test.
class WarrantDetailsRows : public ::testing::Test
{
protected:
    QStringList figures() const
    {
        QStringList lines;
        // A record without a category produces two sections, so the figures section at index 2
        // does not exist and must not be read. The result is then an empty list.
        if (storage->numberOfSections() <= WarrantDetailsDataSource::kParametersSection) {
            return lines;
        }
        for (const ui::ViewModelPtr& item : storage->items(WarrantDetailsDataSource::kParametersSection)) {
            const auto& row = dynamic_cast<DetailsParameterCellViewModel&>(*item);
            lines.append(K::WarrantDetails::title(row.item.parameter) + QLatin1Char('=') + row.item.value);
        }
        return lines;
    }
    QString figure(const QString& title) const
    {
        // The pattern is anchored at both ends of the title, so one title cannot match as part of
        // another. The title goes in unescaped and therefore has to be plain words.
        const QStringList found = figures().filter(QRegularExpression(QLatin1Char('^') + title + QLatin1Char('=')));
        // For "Closing=1.50" this drops the title and the equals sign and leaves "1.50". With no
        // match or several it returns a text such as "<0 rows>", so that a failed comparison shows
        // the count.
        return found.size() == 1 ? found.first().mid(title.size() + 1) : QStringLiteral("<%1 rows>").arg(found.size());
    }
    double volume() const { return dynamic_cast<TradedVolumeCellViewModel&>(*storage->item({ 1, 0 })).item; }
    ItemDetailsInfoCellViewModel& price() const
    {
        return dynamic_cast<ItemDetailsInfoCellViewModel&>(*storage->item({ 0, 0 }));
    }

    // Has to stay above dataSource: members are initialised in the order of their declaration, and
    // the data source is built from this pointer.
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
    WarrantDetailsDataSource dataSource { storage };
};

// A live update of the warrant: each live figure with a value of its own.
ProductUpdateModel liveUpdate(double step)
{
    // Delta and traded volume are left unset, so a test can add them to chosen updates. A step of
    // 3 gives a closing of 4.75, a leverage of 7.50, a gearing of 11.25 and a bid of 5.
    ProductUpdateModel u;
    u.id = 100001;
    u.priceBid = 2 + step;
    u.priceAsk = 2.1 + step;
    u.lastTraded = 2.05 + step;
    u.priceSettled = 1.75 + step;
    // The step is divided by 100 because volatility is a fraction: each step adds one percentage
    // point.
    u.impliedVolatility = 0.31 + step / 100;
    u.leverage = 4.5 + step;
    u.gearing = 8.25 + step;
    return u;
}

} // namespace

TEST_F(WarrantDetailsRows, EachCategoryShowsItsFiguresInOrderWithTheRecordsValues)
{
    const struct {
        const char* name;
        WarrantDomainModel record;
        QStringList figures;
    } cases[] = {
        { "a warrant",
          fullRecord(Category::warrants),
          { "Valor=1234567", "Strike=81.50", "Expiry=31/12/2025", "Extended Trading Hours SIX=No", "Closing=1.50",
            "Ratio=10:1", "Volatility=23.45%", "Delta=0.46", "Currency=CHF", "Leverage=3.20", "Gearing=7.13" } },
        { "a knock-out warrant",
          fullRecord(Category::knockOut),
          { "Valor=1234567", "Knock-out level=81.50", "Expiry=31/12/2025", "Extended Trading Hours SIX=No",
            "Closing=1.50", "Ratio=10:1", "Delta=0.46", "Currency=CHF", "Leverage=3.20", "Gearing=7.13" } },
        { "a range warrant",
          fullRecord(Category::range),
          { "Valor=1234567", "Cap=70.00", "Floor=90.50", "Expiry=31/12/2025", "Closing=1.50", "Days within range=12",
            "Trading days to maturity=250", "Max payout=10.00", "Currency=CHF", "Daily payment=0.25" } },
        { "a warrant without its fields",
          bareRecord(Category::warrants),
          { "Valor=", "Strike=0.00", "Expiry=", "Extended Trading Hours SIX=No", "Closing=0.00",
            "Ratio=", "Volatility=0.00%", "Delta=0.00", "Currency=", "Leverage=0.00", "Gearing=0.00" } },
        { "a range warrant without its fields",
          bareRecord(Category::range),
          { "Valor=", "Cap=0.00", "Floor=0.00", "Expiry=", "Closing=0.00",
            "Days within range=", "Trading days to maturity=", "Max payout=0.00", "Currency=", "Daily payment=0.00" } },
        { "no category", fullRecord(std::nullopt), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same data source is set up again for each case, so this also checks that a new
        // record replaces the earlier rows. In the last case the figures section has to disappear.
        dataSource.setup(c.record);
        EXPECT_EQ(figures(), c.figures);
        // Without a category the price and volume sections remain and just the figures are
        // missing.
        EXPECT_EQ(storage->numberOfSections(), c.figures.isEmpty() ? 2 : 3);
        EXPECT_EQ(storage->items(0).size(), 1u);
        EXPECT_EQ(volume(), c.record.tradedVolume.value_or(0));
    }

    // The extended-trading flag, as the service sends it.
    WarrantDomainModel extended = fullRecord(Category::knockOut);
    // Uses a knock-out because a range warrant has no row for this flag.
    extended.extendedTradingHoursFlag = true;
    dataSource.setup(extended);
    EXPECT_EQ(figure(QStringLiteral("Extended Trading Hours SIX")), QStringLiteral("Yes"));
}

TEST_F(WarrantDetailsRows, AnUpdateRewritesTheLiveFiguresAndKeepsWhatItLacks)
{
    // A plain warrant has all four live figures, in rows 4, 6, 9 and 10, which are the indexes
    // replaced below.
    dataSource.setup(fullRecord(Category::warrants));
    const QStringList before = figures();
    ProductUpdateModel update = liveUpdate(0);
    // The checks on kept values mean something only if the update really lacks these two fields,
    // so the test stops here if that changes.
    ASSERT_FALSE(update.delta.has_value());
    ASSERT_FALSE(update.tradedVolume.has_value());
    dataSource.update({ update });
    QStringList expected = before;
    expected.replace(4, QStringLiteral("Closing=1.75"));
    expected.replace(6, QStringLiteral("Volatility=31.00%"));
    expected.replace(9, QStringLiteral("Leverage=4.50"));
    expected.replace(10, QStringLiteral("Gearing=8.25"));
    EXPECT_EQ(figures(), expected) << "delta, valor, strike and the others keep their values";
    EXPECT_EQ(volume(), 1234567.89) << "no traded volume in the update";
    // Just the first four characters are compared; the rest of the price text is not part of this
    // test.
    EXPECT_EQ(price().bidPriceText().left(4), QStringLiteral("2.00"));

    // With a delta and a traded volume, both change too.
    update.delta = -0.125;
    update.tradedVolume = 42;
    dataSource.update({ update });
    // -0.125 is an exact halfway value too, and it rounds away from zero to -0.13.
    EXPECT_EQ(figure(QStringLiteral("Delta")), QStringLiteral("-0.13"));
    EXPECT_EQ(volume(), 42);
}

TEST_F(WarrantDetailsRows, ABatchEndsOnItsLastUpdateAndBindsEachChangedRowOnce)
{
    dataSource.setup(fullRecord(Category::knockOut));
    std::vector<ui::StorageUpdate> announced;
    // Connected after setup, so the list holds what update announces and nothing from the first
    // load.
    QObject::connect(storage.get(), &ui::MemoryStorage::updated,
                     [&](const ui::StorageUpdate& update) { announced.push_back(update); });
    std::vector<ProductUpdateModel> batch { liveUpdate(1), liveUpdate(2), liveUpdate(3) };
    // Volume and delta each come in one update that is not the last. Later updates lack them and
    // must not wipe them out.
    batch[0].tradedVolume = 100;
    batch[1].delta = 0.5;
    dataSource.update(batch);

    EXPECT_EQ(figure(QStringLiteral("Closing")), QStringLiteral("4.75"));
    EXPECT_EQ(figure(QStringLiteral("Leverage")), QStringLiteral("7.50"));
    EXPECT_EQ(figure(QStringLiteral("Gearing")), QStringLiteral("11.25"));
    EXPECT_EQ(figure(QStringLiteral("Delta")), QStringLiteral("0.50")) << "the last update with a delta";
    EXPECT_EQ(volume(), 100) << "the last update with a traded volume";
    EXPECT_EQ(price().bidPriceText().left(4), QStringLiteral("5.00"));

    // One announcement: the price row, the volume and the four figures that changed, once each.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].kind, ui::StorageUpdate::Kind::reloadRows);
    // For a knock-out, rows 4, 6, 8 and 9 are closing, delta, leverage and gearing. The volatility
    // in the batch has no row here and so adds none. The comparison also fixes the order of the
    // rows.
    const std::vector<ui::IndexPath> rows { { 0, 0 }, { 1, 0 }, { 2, 4 }, { 2, 6 }, { 2, 8 }, { 2, 9 } };
    EXPECT_EQ(announced[0].rows, rows);

    // The same batch again changes no figure: only the price row is bound.
    announced.clear();
    // The price row is announced again even though its values are the same, while a figure or
    // volume row is announced when its value changes.
    dataSource.update(batch);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].rows, (std::vector<ui::IndexPath> { { 0, 0 } }));
}

TEST_F(WarrantDetailsRows, UpdatesBeforeTheFirstLoadAndEmptyBatchesChangeNothing)
{
    std::vector<ui::StorageUpdate> announced;
    QObject::connect(storage.get(), &ui::MemoryStorage::updated,
                     [&](const ui::StorageUpdate& update) { announced.push_back(update); });
    // Before setup there are no rows to change, and the update must not create sections itself.
    dataSource.update({ liveUpdate(1) });
    EXPECT_EQ(storage->numberOfSections(), 0);
    dataSource.setup(fullRecord(Category::range));
    // Drops what setup announced, so that the check below sees the empty batch alone.
    announced.clear();
    dataSource.update({});
    EXPECT_TRUE(announced.empty());
}

TEST(TradedVolumeText, IsTheWholeNumberTowardZeroOrEmptyWhenNoneFits)
{
    // 2^63 is exact as a double and is one more than the largest signed 64-bit number, so it is
    // the first positive value that no longer fits. Doubles just below it are 1024 apart, which
    // gives 9223372036854774784 as the largest that does. On the negative side -2^63 itself still
    // fits and the next double below it does not.
    const double limit = 9223372036854775808.0; // 2^63
    const struct {
        double volume;
        const char* text;
    } cases[] = {
        { 1234567.89, "1234567" },
        { 0, "0" },
        { -1234.9, "-1234" },
        { -0.5, "0" },
        { std::nextafter(limit, 0.0), "9223372036854774784" },
        { -limit, "-9223372036854775808" },
        { limit, "" },
        { std::nextafter(-limit, -std::numeric_limits<double>::infinity()), "" },
        { std::numeric_limits<double>::infinity(), "" },
        { -std::numeric_limits<double>::infinity(), "" },
        { std::numeric_limits<double>::quiet_NaN(), "" },
    };
    for (const auto& c : cases) {
        // The volume is added to the message because the cases have no names; -0.5 has to give "0"
        // without a minus sign.
        EXPECT_EQ(TradedVolumeCellViewModel::volumeText(c.volume), QLatin1String(c.text)) << c.volume;
    }
}
