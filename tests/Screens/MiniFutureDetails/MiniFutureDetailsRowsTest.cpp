// The mini-future details page's record (from a loaded mini-future and from live updates) and its
// grid of twelve rows, read as "Title=value" lines.

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsViewModel.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/ParametersView.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/View/ItemDetailsInfoCellContainerView.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCell.h"
#include "Platform/Widgets/Label.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Only what a mini-future record requires.
MiniFutureDomainModel bareRecord()
{
    // The remaining fields are left as a new record has them, which lets the tests see what the
    // page's record makes of absent values.
    MiniFutureDomainModel m;
    m.id = 200001;
    m.title = QStringLiteral("Alpine Mini Long");
    m.priceBid = 1.25;
    m.priceAsk = 1.27;
    return m;
}

// Every field the record reads, each with a value of its own.
MiniFutureDomainModel fullRecord()
{
    MiniFutureDomainModel m = bareRecord();
    m.name = QStringLiteral("Mini-future Long on Alpine");
    m.strikeType = MiniFutureDomainModel::StrikeType::long_;
    m.tradedVolume = 1234567.89;
    m.valor = QStringLiteral("2000011");
    // Both levels have more digits than the grid shows, so the two stages can be told apart: the
    // record keeps 12.3456 and 12.7159, the grid rounds them to 12.35 and 12.72.
    m.strikeLevel = 12.3456;
    m.barrierLevel = 12.7159;
    m.distanceToStopLevel = 0.0523;
    m.isOpenEnd = false;
    // Noon UTC is 14:00 in Zurich in June, so the day is the same in both zones and this record
    // does not depend on the conversion.
    m.exerciseDate = QDateTime(QDate(2027, 6, 30), QTime(12, 0), Qt::UTC);
    m.extendedTradingHoursFlag = true;
    m.priceSettled = 1.239;
    m.ratio = QStringLiteral("10:1");
    m.priceCurrency = QStringLiteral("CHF");
    m.leverage = 7.456;
    m.isInWatchList = true;
    return m;
}

const DateFormatter& zurichDays()
{
    // Static, because the function returns a reference to a member of this object. The fixed zone
    // makes the expected days independent of the machine the tests run on.
    static const DayMonthYearFormatters formatters(QTimeZone("Europe/Zurich"));
    return formatters.local;
}

QString line(const MiniFutureDetailsViewModel& m)
{
    // The whole record becomes one text, so a single comparison also catches a field that should
    // not have changed. A "-" stands for an absent side or a flag that is off. The volume is
    // printed with ten digits, since the default of six would turn 1234567.89 into 1.23457e+06.
    return QStringList { m.name,
                         m.title,
                         m.strikeType ? MiniFutureDomainModel::rawValue(*m.strikeType) : QStringLiteral("-"),
                         QString::number(m.tradedVolume, 'g', 10),
                         m.valor,
                         QString::number(m.strikeLevel),
                         QString::number(m.barrierLevel),
                         QString::number(m.distanceToTopLevel),
                         m.expiry,
                         m.extendedTradingHours ? QStringLiteral("ETH") : QStringLiteral("-"),
                         QString::number(m.priceSettled),
                         m.ratio,
                         m.priceCurrency,
                         QString::number(m.leverage),
                         m.isInWatchList ? QStringLiteral("watched") : QStringLiteral("-") }
        .join(QLatin1Char('|'));
}

// The grid's rows: the price row by its bid, the volume row by its value, each figure as
// "Title=value".
QStringList rows(ParametersView& grid)
{
    QStringList lines;
    for (QWidget* row : grid.rows()) {
        if (auto* info = dynamic_cast<ItemDetailsInfoCell*>(row)) {
            lines.append(QStringLiteral("price bid ") + info->bidContainerView()->priceLabel()->text());
        } else if (auto* volume = dynamic_cast<TradedVolumeCell*>(row)) {
            lines.append(volume->titleLabel()->text() + QLatin1Char('=') + volume->valueLabel()->text());
        } else if (auto* figure = dynamic_cast<DetailsParameterCell*>(row)) {
            lines.append(figure->parameterNameLabel()->text() + QLatin1Char('=') + figure->valueLabel()->text());
        } else {
            // An unknown row still takes its place in the list, so it shows up as a mismatch and
            // the rows after it keep their positions.
            lines.append(QStringLiteral("?"));
        }
    }
    return lines;
}

// The price row's line for a record, as the kit's price summary words it.
QString priceRow(const MiniFutureDomainModel& record)
{
    // The expected text comes from the same view model type that words prices for the price row.
    // The tests therefore check which record that row shows, not how a price is written.
    return QStringLiteral("price bid ") + ItemDetailsInfoCellViewModel(record).bidPriceText();
}

} // namespace

TEST(MiniFutureDetailsRecord, TakesTheRecordsFiguresWithEmptyTextsAndZerosForWhatIsAbsent)
{
    const struct {
        const char* name;
        MiniFutureDomainModel record;
        const char* line;
    } cases[] = {
        { "a full record", fullRecord(),
          "Mini-future Long on Alpine|Alpine Mini Long|Long|1234567.89|2000011|12.3456|12.7159|0.0523|30/06/2027|ETH|"
          "1.239|10:1|CHF|7.456|watched" },
        { "a bare record", bareRecord(), "|Alpine Mini Long|-|0||0|0|0||-|0|||0|-" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MiniFutureDetailsViewModel m(c.record, zurichDays());
        EXPECT_EQ(line(m), QLatin1String(c.line));
        // The record is also kept whole beside the derived texts, absent values included.
        EXPECT_EQ(m.domainModel, c.record);
    }
}

TEST(MiniFutureDetailsRecord, TheExpiryIsOpenEndOverADateTheDayInTheDevicesZoneOrNothing)
{
    // Zurich is on summer time by then, two hours ahead of UTC, so 22:30 becomes 00:30 on the next
    // day. A day taken in UTC would read 31/03/2027 and fail the cases below.
    const QDateTime lateEvening(QDate(2027, 3, 31), QTime(22, 30), Qt::UTC); // 1 April in Zurich
    const struct {
        const char* name;
        std::optional<bool> isOpenEnd;
        std::optional<QDateTime> exerciseDate;
        const char* expiry;
    } cases[] = {
        { "open end with a date", true, lateEvening, "Open end" },
        { "open end without a date", true, std::nullopt, "Open end" },
        { "not open end", false, lateEvening, "01/04/2027" },
        { "no flag, a date", std::nullopt, lateEvening, "01/04/2027" },
        { "no flag, no date", std::nullopt, std::nullopt, "" },
        { "not open end, no date", false, std::nullopt, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MiniFutureDomainModel record = bareRecord();
        // A flag that is not set counts the same as false: the date decides, and without a date
        // the text is empty.
        record.isOpenEnd = c.isOpenEnd;
        record.exerciseDate = c.exerciseDate;
        EXPECT_EQ(MiniFutureDetailsViewModel(record, zurichDays()).expiry, QLatin1String(c.expiry));
    }
}

TEST(MiniFutureDetailsRecord, AnUpdateMovesVolumeDistanceClosingAndLeverageOnlyAndAbsentOnesBecomeZero)
{
    const MiniFutureDetailsViewModel loaded(fullRecord(), zurichDays());
    ProductUpdateModel full;
    full.id = 999999; // not compared
    full.tradedVolume = 2000;
    full.distanceToStopLossLevel = 0.061;
    full.priceSettled = 1.5;
    full.leverage = 8.25;
    // The values from here on differ from the loaded record and must not show up in the result.
    // The currency, for example, has to stay CHF although the update says EUR.
    full.priceBid = 9;
    full.priceAsk = 9.5;
    full.lastTraded = 9.25;
    full.priceCurrency = QStringLiteral("EUR");
    full.valor = QStringLiteral("1");
    full.title = QStringLiteral("Other");
    // A copy that still has closing price and leverage, so the two updates differ just in the
    // volume and the distance removed below.
    ProductUpdateModel bare = full;
    bare.tradedVolume.reset();
    bare.distanceToStopLossLevel.reset();
    // The end of the line is the same in all three cases, because both updates carry a closing of
    // 1.5 and a leverage of 8.25.
    const QString rest = QStringLiteral("|30/06/2027|ETH|1.5|10:1|CHF|8.25|watched");
    const struct {
        const char* name;
        // The order inside a batch matters. With the bare update last, the volume of 2000 falls
        // back to 0 and is not carried over; with the full one last, 2000 and 0.061 stand.
        std::vector<ProductUpdateModel> batch;
        QString line;
    } cases[] = {
        { "an update",
          { full },
          "Mini-future Long on Alpine|Alpine Mini Long|Long|2000|2000011|12.3456|12.7159|0.061" + rest },
        { "without volume and distance",
          { full, bare },
          "Mini-future Long on Alpine|Alpine Mini Long|Long|0|2000011|12.3456|12.7159|0" + rest },
        { "the last of three",
          { bare, bare, full },
          "Mini-future Long on Alpine|Alpine Mini Long|Long|2000|2000011|12.3456|12.7159|0.061" + rest },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy, so the updates of one batch do not reach the next.
        MiniFutureDetailsViewModel m = loaded;
        for (const ProductUpdateModel& update : c.batch) {
            m.update(update);
        }
        EXPECT_EQ(line(m), c.line);
        EXPECT_EQ(m.domainModel, loaded.domainModel) << "the record as loaded";
    }
}

TEST(MiniFutureDetailsGrid, ShowsTheTwelveRowsInOrderAndARebuildReplacesThem)
{
    MiniFutureDomainModel sparse = bareRecord();
    sparse.strikeLevel = 12.3456;
    sparse.distanceToStopLevel = 0.0523;
    sparse.isOpenEnd = true;
    const struct {
        const char* name;
        MiniFutureDomainModel record;
        QStringList rows;
    } cases[] = {
        { "a full record",
          fullRecord(),
          { "price of the record", "TRADED VOLUME=1234567", "Valor=2000011", "Financing level=12.35",
            "Stop-loss-level=12.72", "Distance to stop-loss-level=5.23%", "Expiry=30/06/2027",
            "Extended Trading Hours SIX=Yes", "Closing=1.24", "Ratio=10:1", "Currency=CHF", "Leverage=7.46" } },
        { "a sparse record",
          sparse,
          { "price of the record", "TRADED VOLUME=0", "Valor=", "Financing level=12.35", "Stop-loss-level=0.00",
            "Distance to stop-loss-level=5.23%", "Expiry=Open end", "Extended Trading Hours SIX=No", "Closing=0.00",
            "Ratio=", "Currency=", "Leverage=0.00" } },
    };
    // One grid serves both cases, which makes the second update() a rebuild over existing rows.
    ParametersView grid;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.update(MiniFutureDetailsViewModel(c.record, zurichDays()));
        QStringList expected = c.rows;
        // The first entry in the table is just a placeholder; the real text is worked out from the
        // case's record.
        expected.first() = priceRow(c.record);
        EXPECT_EQ(rows(grid), expected);
        // Counts the widgets in the container and not the grid's own list, because old rows left
        // behind there would not appear in rows().
        EXPECT_EQ(grid.containerView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 12)
            << "the earlier rows are gone";
    }
    MiniFutureDetailsViewModel moved(fullRecord(), zurichDays());
    // Neither volume nor distance is set, so both rows have to drop to zero. The bid of 9 is there
    // to show that the price row ignores it.
    ProductUpdateModel update;
    update.priceSettled = 1.3;
    update.leverage = 7;
    update.priceBid = 9;
    moved.update(update);
    // The grid gets a real width and is shown before the rebuild. No events are processed after
    // update(), so the positions checked below have to come from the call itself.
    grid.resize(375, 500);
    grid.show();
    QCoreApplication::processEvents();
    grid.update(moved);
    // Placed at once: a rebuilt grid never paints its rows unplaced.
    const QList<QWidget*> rebuilt = grid.rows();
    ASSERT_EQ(rebuilt.size(), 12);
    // The third row starts right below the price row and the volume row, and it is 48 high across
    // the full width of 375.
    EXPECT_EQ(rebuilt.at(2)->geometry(),
              QRect(0, int(ItemDetailsInfoCell::kHeight + TradedVolumeCell::kHeight), 375, 48));
    auto* valor = dynamic_cast<DetailsParameterCell*>(rebuilt.at(2));
    ASSERT_NE(valor, nullptr);
    // The right end of the value, measured inside its row, is at 359. This shows that the row's
    // contents are laid out as well, not just the row itself.
    EXPECT_EQ(valor->valueLabel()->mapTo(valor, QPoint(valor->valueLabel()->width(), 0)).x(), 375 - 16);
    EXPECT_EQ(rows(grid).mid(1, 1), QStringList { "TRADED VOLUME=0" });
    EXPECT_EQ(rows(grid).mid(5, 1), QStringList { "Distance to stop-loss-level=0.00%" });
    // The bid is still the loaded 1.25, not the 9 from the update.
    EXPECT_EQ(rows(grid).first(), priceRow(fullRecord())) << "the price row keeps the loaded record";
}
