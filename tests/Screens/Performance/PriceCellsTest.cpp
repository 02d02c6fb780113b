// The price rows of the performance page: their texts, colours and layout, the live updates of
// their view models, the same under a German locale.

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCell.h"
#include "Library/Extensions/BrandFont.h"
#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/GermanLocale.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

const QColor kRise(0x00, 0x86, 0x75);
const QColor kFall(0x97, 0x1B, 0x30);
const QColor kBlack(0, 0, 0);
// Fixed, so the rows can be compared with the literal text "05/03/2024, 14:07".
const QDateTime kPriceTime(QDate(2024, 3, 5), QTime(14, 7));
constexpr qreal kRowHeight = 78; // the performance table's height of both rows

// Fills the optional figures as well, so that a value an update clears differs from one that was
// never there. Tests copy this record and change single fields.
IndexDomainModel fullIndex()
{
    IndexDomainModel index;
    index.id = QStringLiteral("1001");
    index.valor = QStringLiteral("998089");
    index.isin = QStringLiteral("CH0009980894");
    index.name = QStringLiteral("Swiss Market Index");
    index.title = QStringLiteral("SMI");
    index.marketsTitle = QStringLiteral("Swiss Market");
    index.ticker = QStringLiteral("SMI");
    index.priceChangePct = 0.0123;
    index.lastTraded = 12345.678;
    index.priceDateTime = kPriceTime;
    index.closing = 12000;
    index.open = 12100;
    index.impliedVolatility = 14;
    index.tradedVolume = 5000000;
    index.maxLastTraded = 12400;
    index.minLastTraded = 12050;
    index.priceCurrency = QStringLiteral("CHF");
    index.hasDetails = true;
    index.isInWatchList = true;
    index.notificationReceived = false;
    index.priceChangeAbs = 150;
    index.priceBidMaxYear = 13000;
    index.priceBidMaxYearDate = kPriceTime.addDays(-40);
    index.priceBidMinYear = 10000;
    index.priceBidMinYearDate = kPriceTime.addDays(-200);
    index.ytdPerformance = 0.08;
    return index;
}

// A change as a fraction of one, with the text and the colour that both price view models must
// give for it.
struct ChangeCase {
    double fraction;
    const char* text;
    QColor color;
};

// The colour follows the rounded percentage: -0.00004 is -0.004 %, shown as "-0.00%" in black
// although the minus sign stays. -0.00005 is -0.005 %, which rounds away from zero to "-0.01%" and
// takes the colour of a fall.
const ChangeCase kChangeCases[] = {
    { 0.0123, "+1.23%", kRise },    { -0.005, "-0.50%", kFall },   { 0, "0.00%", kBlack },
    { -0.00004, "-0.00%", kBlack }, { -0.00005, "-0.01%", kFall }, { 0.00005, "+0.01%", kRise },
};

// Separate from the tests so that the same expectations run under the default and the German
// locale.
void expectChangeTexts()
{
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(c.fraction);
        IndexDomainModel index = fullIndex();
        index.priceChangePct = c.fraction;
        const ui::AttributedString indexText = IndexPriceCellViewModel(index).priceChangeText();
        const ui::AttributedString pairText
            = PairsPriceCellViewModel(PairsPriceItem { 1.5, 4, c.fraction, kPriceTime }).priceChangeText();
        for (const ui::AttributedString& text : { indexText, pairText }) {
            EXPECT_EQ(text.text(), QString::fromLatin1(c.text));
            // Fatal, because front() below needs a run. The single run must start at 0 and span
            // the whole text, so sign, number and percent sign share one colour and font.
            ASSERT_EQ(text.runs().size(), 1u);
            EXPECT_EQ(text.runs().front().start, 0);
            EXPECT_EQ(text.runs().front().length, text.text().size());
            EXPECT_EQ(text.runs().front().attributes.color, c.color);
            EXPECT_EQ(text.runs().front().attributes.font, brandFont(12, BrandFontWeight::regular));
        }
    }
}

// A table of the screen's width with both price rows registered.
class PriceTable
{
public:
    PriceTable()
    {
        // Just high enough for two rows, so both cells lie in the visible area.
        table.resize(375, int(2 * kRowHeight));
        manager.registerCell<IndexPriceCell, IndexPriceCellViewModel>();
        manager.setRowHeight<IndexPriceCellViewModel>(kRowHeight);
        manager.registerCell<PairsPriceCell, PairsPriceCellViewModel>();
        manager.setRowHeight<PairsPriceCellViewModel>(kRowHeight);
        manager.setStorage(storage);
    }

    void show(std::vector<ui::ViewModelPtr> rows)
    {
        storage->setItems(std::move(rows));
        table.show();
        settle();
    }

    // Posted events come first, since they may still change the rows; the forced layout then gives
    // the labels their final frames.
    void settle()
    {
        testwait::drainPostedEvents();
        ui::Layout::layoutIfNeeded(&table);
    }

    template<typename Cell>
    Cell* cell(int row) const
    {
        return dynamic_cast<Cell*>(table.cellForRow(ui::IndexPath { 0, row }));
    }

    ui::TableView table;
    // Built from the table's address, so it has to be declared after the table; it is then also
    // destroyed before it.
    ui::TableViewManager manager { &table };
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
};

// Caption, last price, time and change of a bound row.
QStringList texts(DetailPriceCell* cell)
{
    // The order of these four texts is the order of the literals in expectBoundRows().
    return { cell->performanceLabel()->text(), cell->lastTraded()->text(), cell->priceDateUpdateLabel()->text(),
             cell->priceChangesLabel()->text() };
}

void expectBoundRows()
{
    PriceTable list;
    const auto index = std::make_shared<IndexPriceCellViewModel>(fullIndex());
    // The item lists the last price, the decimals, the change as a fraction and the time: 1.5 with
    // four decimals is shown as "1.5000".
    const auto pair = std::make_shared<PairsPriceCellViewModel>(PairsPriceItem { 1.5, 4, -0.005, kPriceTime });
    list.show({ index, pair });
    IndexPriceCell* indexCell = list.cell<IndexPriceCell>(0);
    PairsPriceCell* pairCell = list.cell<PairsPriceCell>(1);
    // Both casts are checked before texts() dereferences the cells.
    ASSERT_TRUE(indexCell && pairCell);
    EXPECT_EQ(texts(indexCell), QStringList({ "PRICE", "12345.68", "05/03/2024, 14:07", "+1.23%" }))
        << "two decimals, no grouping";
    EXPECT_EQ(texts(pairCell), QStringList({ "PRICE", "1.5000", "05/03/2024, 14:07", "-0.50%" }))
        << "the pair's precision";
}

TEST(DetailPriceCells, ChangeTextsAsOneRunColouredByTheRoundedSign)
{
    expectChangeTexts();
}

TEST(DetailPriceCells, TextsAreTheSameUnderAGermanLocale)
{
    GermanLocale german;
    // Without an active German locale the checks would only repeat those of the other tests and
    // prove nothing about separators.
    ASSERT_TRUE(german.active());
    expectChangeTexts();
    expectBoundRows();
}

TEST(DetailPriceCells, BoundRowsShowTheirPriceTimeAndChange)
{
    expectBoundRows();
}

TEST(DetailPriceCells, TheLabelsFollowTheSharedLayoutAndTheHairlineTheRowsBottom)
{
    PriceTable list;
    list.show({ std::make_shared<IndexPriceCellViewModel>(fullIndex()),
                std::make_shared<PairsPriceCellViewModel>(PairsPriceItem { 1.5, 4, -0.005, kPriceTime }) });
    for (int row : { 0, 1 }) {
        SCOPED_TRACE(row);
        // Cast to the common base class, so one set of checks covers the index row and the pair
        // row.
        auto* cell = list.cell<DetailPriceCell>(row);
        ASSERT_TRUE(cell);
        const QRectF caption = ui::Layout::frame(cell->performanceLabel());
        const QRectF price = ui::Layout::frame(cell->lastTraded());
        const QRectF time = ui::Layout::frame(cell->priceDateUpdateLabel());
        const QRectF change = ui::Layout::frame(cell->priceChangesLabel());
        EXPECT_EQ(caption.topLeft(), QPointF(16, 16));
        EXPECT_EQ(time.left(), 16);
        EXPECT_EQ(time.top(), caption.bottom() + 8);
        // The right edge lies 16 inside the table's width of 375, matching the left margin of the
        // caption.
        EXPECT_EQ(change.right(), 375 - 16);
        EXPECT_EQ(price.right(), change.right());
        EXPECT_EQ(price.center().y(), caption.center().y());
        EXPECT_EQ(change.center().y(), time.center().y());
        EXPECT_LE(time.bottom(), kRowHeight) << "the texts fit the row";
        EXPECT_EQ(cell->performanceLabel()->font(), brandFont(20, BrandFontWeight::regular));
        EXPECT_EQ(cell->priceDateUpdateLabel()->font(), brandFont(12, BrandFontWeight::regular));
        const qreal t = ui::Hairline::thickness();
        // The line keeps both side margins, which leaves a width of 343, and ends exactly at the
        // bottom of the row. Its thickness is asked for instead of being written as a number.
        EXPECT_EQ(cell->separatorLines(), QList<QRectF>({ QRectF(16, kRowHeight - t, 375 - 32, t) }));
    }
}

// The cell is created directly, without table or view model, so what it has comes from its
// construction alone.
TEST(DetailPriceCells, AnUnboundRowHasOnlyItsHairline)
{
    IndexPriceCell cell;
    EXPECT_EQ(cell.separatorLines().size(), 1);
    EXPECT_TRUE(cell.findChildren<ui::Label*>().isEmpty()) << "labels come with the first bind";
}

TEST(DetailPriceCells, LiveUpdatesTakeTheUpdatesPricesAndTimeOrNow)
{
    const QDateTime now(QDate(2024, 3, 6), QTime(9, 30));
    const QDateTime sent(QDate(2024, 3, 6), QTime(9, 15));
    // Two rounds: one update brings its own price time, the other has none and must take the time
    // of the clock.
    for (const std::optional<QDateTime>& time : { std::optional<QDateTime>(sent), std::optional<QDateTime>() }) {
        SCOPED_TRACE(time ? "with a price time" : "without a price time");
        ProductUpdateModel update;
        update.id = 9999; // not compared
        update.lastTraded = 1.62346;
        update.priceChangePct = -0.012;
        update.priceUpdate = time;
        update.priceSettled = 12010;
        update.open = 12110;
        update.impliedVolatility = 15;
        update.maxLastTraded = 12500;
        update.priceChangeAbs = -140;
        // This value and the performance below are set on purpose: a view model that copied them
        // would differ from the expected record, where both are empty.
        update.priceBidMaxYear = 1;
        update.ytdPerformance = 0.5;

        PairsPriceCellViewModel pair(PairsPriceItem { 1.5, 4, 0.01, kPriceTime });
        // The clock is replaced before the update, since the update reads it when no price time is
        // given.
        pair.setClock([now] { return now; });
        pair.update(update);
        // The number of decimals is not part of the update and stays 4, so 1.62346 is shown as
        // "1.6235".
        EXPECT_EQ(pair.item, (PairsPriceItem { 1.62346, 4, -0.012, time.value_or(now) }));
        EXPECT_EQ(pair.lastTradedText(), QStringLiteral("1.6235"));

        IndexPriceCellViewModel index(fullIndex());
        index.setClock([now] { return now; });
        index.update(update);
        // Starts from the full record, so fields not listed here, such as the volume, the currency
        // and the names, must come through the update unchanged.
        IndexDomainModel expected = fullIndex();
        expected.priceChangePct = -0.012;
        expected.lastTraded = 1.62346;
        expected.priceDateTime = time.value_or(now);
        // The closing price is taken from the update's priceSettled.
        expected.closing = 12010;
        expected.open = 12110;
        expected.impliedVolatility = 15;
        expected.maxLastTraded = 12500;
        // The update has no minimum, and the index then loses its old one of 12050 instead of
        // keeping it.
        expected.minLastTraded = std::nullopt;
        expected.priceChangeAbs = -140;
        expected.priceBidMaxYear = std::nullopt;
        expected.priceBidMaxYearDate = std::nullopt;
        expected.priceBidMinYear = std::nullopt;
        expected.priceBidMinYearDate = std::nullopt;
        expected.ytdPerformance = std::nullopt;
        EXPECT_EQ(index.item, expected) << "the year's figures are cleared, not taken from the update";
    }
}

// Equality of view models goes by their identity and not by their content, so two rows with equal
// data remain two rows.
TEST(DetailPriceCells, ViewModelsMadeFromTheSameItemDiffer)
{
    const IndexPriceCellViewModel first(fullIndex());
    const IndexPriceCellViewModel second(fullIndex());
    EXPECT_NE(first, second);
    // The identifier is in upper case and without the braces that QUuid puts around its default
    // text.
    EXPECT_EQ(first.uuid(), first.uuid().toUpper());
    EXPECT_FALSE(first.uuid().contains(QLatin1Char('{')));
    const PairsPriceItem item { 1.5, 4, 0.01, kPriceTime };
    EXPECT_NE(PairsPriceCellViewModel(item), PairsPriceCellViewModel(item));
}

} // namespace
