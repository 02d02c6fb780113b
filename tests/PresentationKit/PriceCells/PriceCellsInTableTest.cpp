/*
 * Binds the kit's price rows to view models inside a table of one fixed width, then checks what
 * reaches the views: label texts, colours, frames, hairline rectangles and, in some tests, the
 * pixels of a snapshot. PriceTable is the shared harness: a test picks a height, which decides how
 * many rows fit, hands view models to show() and fetches the laid-out cells back by row with
 * cell(). When a test changes a view model later, it also has to reload that item in the storage
 * before reading the card again. Two tests use cells without a table, one of them in an ordinary
 * box layout.
 */
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/View/IndexCellContainerView.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/View/ItemDetailsInfoCellContainerView.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCell.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/View/TitleBannerCellContainerView.h"
#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "support/Waits.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using K::WarrantDetails::ParameterType;

// The pixel scans compare against this colour exactly, so a hairline blended with its background
// would not be found.
const QColor kSeparator(0xe9, 0xe9, 0xe9);
const QColor kGrey(0x4c, 0x4c, 0x4c);
const QDateTime kPriceTime(QDate(2024, 3, 5), QTime(17, 31));

// A table of the screen's width with the kit's price cells registered at their row heights.
class PriceTable
{
public:
    // A height of one row leaves a single row on screen, which the reuse test needs; the sum of
    // the row heights keeps all the rows of a test visible at once.
    explicit PriceTable(qreal height)
    {
        table.resize(375, int(height));
        manager.registerCell<ItemDetailsInfoCell, ItemDetailsInfoCellViewModel>();
        manager.setRowHeight<ItemDetailsInfoCellViewModel>(ItemDetailsInfoCell::kHeight);
        manager.registerCell<TitleBannerCell, TitleBannerCellViewModel>();
        manager.setRowHeight<TitleBannerCellViewModel>(64);
        manager.registerCell<IndexTableCell, IndexCellViewModel>();
        manager.setRowHeight<IndexCellViewModel>(64);
        manager.registerCell<DetailsParameterCell, DetailsParameterCellViewModel>();
        manager.setRowHeight<DetailsParameterCellViewModel>(DetailsParameterCell::kHeight);
        // Comes after the registrations, so the cell classes and row heights are known before the
        // table has any rows to ask about.
        manager.setStorage(storage);
    }

    // Fills the storage before the table appears and settles afterwards, so callers can read texts
    // and frames at once.
    void show(std::vector<ui::ViewModelPtr> rows)
    {
        storage->setItems(std::move(rows));
        table.show();
        settle();
    }

    void settle()
    {
        // Posted events run first, so that whatever they change is covered by the layout pass that
        // follows.
        testwait::drainPostedEvents();
        ui::Layout::layoutIfNeeded(&table);
    }

    // Yields null if the row holds a cell of another class or the table returns none, so a single
    // assertion on the result covers both.
    template<typename Cell>
    Cell* cell(int row) const
    {
        return dynamic_cast<Cell*>(table.cellForRow(ui::IndexPath { 0, row }));
    }

    ui::TableView table;
    // Holds the table's address, so it must stay declared after the table: members are built in
    // this order and destroyed in reverse.
    ui::TableViewManager manager { &table };
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
};

// Searches the labels at any depth. Sorting frees the expected lists from the order in which
// labels were created, and equal texts are kept, so two "Size 0" entries stand for two labels.
QStringList labelTexts(const QWidget& view)
{
    QStringList texts;
    for (const ui::Label* label : view.findChildren<ui::Label*>()) {
        texts.append(label->text());
    }
    texts.sort();
    return texts;
}

// The values show rounding and grouping: 0.012345 must print as +1.23% and 123456789 as
// 123'456'789.
FundDomainModel fullFund()
{
    FundDomainModel fund;
    fund.priceChangePct = 0.012345;
    fund.priceChangeAbs = 1.27;
    fund.priceCurrency = QStringLiteral("CHF");
    fund.lastTraded = 104.35;
    fund.priceBid = 104.3;
    fund.priceAsk = 104.4;
    fund.priceBidVolume = 12500;
    fund.priceAskVolume = 123456789;
    fund.priceDateTime = kPriceTime;
    return fund;
}

// Only the two prices are set, so everything else in the row has to come from the model's
// defaults. With no currency a price keeps its trailing space, as in "2.85 ".
MiniFutureDomainModel bareMiniFuture()
{
    MiniFutureDomainModel miniFuture;
    miniFuture.priceBid = 2.85;
    miniFuture.priceAsk = 2.9;
    return miniFuture;
}

TEST(ItemDetailsInfoCellView, NeverBoundShowsOnlyThePriceTitleTheEmptyTimeAndTheLowerHairlines)
{
    ItemDetailsInfoCell cell;
    EXPECT_EQ(cell.sizeHint(), QSize(375, 184));
    cell.resize(cell.sizeHint());
    cell.show();
    ui::Layout::layoutIfNeeded(cell.contentView());

    EXPECT_EQ(labelTexts(cell), QStringList({ QString(), QStringLiteral("PRICE") }));
    // No container view may exist among the children until a view model has been bound.
    for (const QWidget* child : cell.findChildren<QWidget*>()) {
        EXPECT_FALSE(dynamic_cast<const ItemDetailsInfoCellContainerView*>(child));
    }
    // The thickness depends on the screen's scale, so the expected rectangles are computed from
    // it. Both lines are inset by 16 on each side: 375 - 32 = 343 wide.
    const qreal t = ui::Hairline::thickness();
    const QList<QRectF> lines = cell.separatorLines();
    ASSERT_EQ(lines.size(), 2);
    // The line between the bands ends 16 above the price title; the other is the row's bottom.
    const QRectF title = ui::Layout::frame(cell.performancePriceLabel());
    EXPECT_EQ(lines[0], QRectF(16, title.top() - 16 - t, 375 - 32, t));
    EXPECT_EQ(lines[1], QRectF(16, 184 - t, 375 - 32, t));
}

TEST(ItemDetailsInfoCellView, BoundThroughATableAndReusedForAnotherRow)
{
    PriceTable list(ItemDetailsInfoCell::kHeight);
    const auto full = std::make_shared<ItemDetailsInfoCellViewModel>(fullFund());
    const auto bare = std::make_shared<ItemDetailsInfoCellViewModel>(bareMiniFuture());
    list.show({ full, bare });
    ASSERT_EQ(list.table.rectForRow(ui::IndexPath { 0, 0 }).height(), 184);
    ItemDetailsInfoCell* cell = list.cell<ItemDetailsInfoCell>(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelTexts(*cell),
              QStringList({ "+1.23% ( +1.27 CHF )", "05/03/2024, 17:31", "104.30 CHF", "104.35 CHF", "104.40 CHF",
                            "ASK", "BID", "PRICE", "Size 12'500", "Size 123'456'789" }));
    // Binding adds a third line to the two of a cell that was never bound: the vertical one
    // between the bid and ask blocks.
    EXPECT_EQ(cell->separatorLines().size(), 3);

    // One row shows at a time: the next row takes the same cell, and nothing of the first stays.
    list.table.setContentOffset(QPointF(0, ItemDetailsInfoCell::kHeight));
    list.settle();
    // The same pointer proves reuse. With a fresh cell the text check below would pass without
    // saying anything about leftovers.
    ASSERT_EQ(list.cell<ItemDetailsInfoCell>(1), cell);
    // Unset values have their own texts: an empty time, a lone space for the last price, and a
    // change with two spaces where the currency would stand.
    EXPECT_EQ(
        labelTexts(*cell),
        QStringList({ "", " ", "0.00% ( 0.000  )", "2.85 ", "2.90 ", "ASK", "BID", "PRICE", "Size 0", "Size 0" }));
    // The second row's change is zero and must be black, so a colour left over from the first
    // row's +1.23% would show here.
    EXPECT_EQ(cell->priceChangesLabel()->attributedText().runs().front().attributes.color, QColor(0, 0, 0));
}

// The rows of device pixels in a column of the picture that have the colour.
QList<int> rowsOf(const QImage& image, int x, const QColor& color)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == color) {
            rows.append(y);
        }
    }
    return rows;
}

// The same scan along one row of the picture. All positions are device pixels, with from included
// and to excluded.
QList<int> columnsOf(const QImage& image, int y, const QColor& color, int from, int to)
{
    QList<int> columns;
    for (int x = from; x < to; ++x) {
        if (image.pixelColor(x, y) == color) {
            columns.append(x);
        }
    }
    return columns;
}

TEST(PriceCellHairlines, OneDevicePixelAtScalesOneAndThree)
{
    for (const qreal scale : { 1.0, 3.0 }) {
        SCOPED_TRACE(scale);
        // The scale belongs to the shared main screen. It is set before the table is built and
        // cleared only after the inner block has destroyed the table, so no view lives through the
        // change.
        ui::Screen::main().setScale(scale);
        {
            PriceTable list(ItemDetailsInfoCell::kHeight + DetailsParameterCell::kHeight);
            list.show({ std::make_shared<ItemDetailsInfoCellViewModel>(fullFund()),
                        std::make_shared<DetailsParameterCellViewModel>(
                            DetailsParameterModel { ParameterType::valor, QStringLiteral("1234567"), std::nullopt }) });
            auto* info = list.cell<ItemDetailsInfoCell>(0);
            ASSERT_TRUE(info);
            const QImage image = ui::ViewSnapshot::image(&list.table, scale);
            // Turns points into the pixel that contains them: 187.5 gives 187 at scale 1 and 562
            // at scale 3.
            const auto px = [scale](qreal points) { return int(std::floor(points * scale)); };

            // Down a column beside the middle, clear of texts: the line between the bands, the
            // row's bottom line and the parameter row's top line, each one pixel high.
            const qreal between = info->separatorLines()[0].top();
            // The info row is 184 high, so its bottom line is pixel row 183 and the next row's top
            // line is 184; at scale 3 these are 551 and 552.
            EXPECT_EQ(rowsOf(image, px(192), kSeparator), QList<int>({ px(between), px(184) - 1, px(184) }));
            // Across the gap between the bid and the ask blocks: the vertical line, one pixel wide
            // in the middle.
            const QList<int> vertical = columnsOf(image, px(40), kSeparator, px(181), px(202));
            ASSERT_EQ(vertical.size(), 1);
            // The middle of 375 points falls on half a pixel at both scales, 187.5 and 562.5, so
            // either neighbour is accepted.
            EXPECT_NEAR(vertical.front(), px(187.5), 1);
            // The vertical line runs on 16 below the line between the bands.
            const QList<int> down = rowsOf(image, vertical.front(), kSeparator);
            // The vertical line starts 16 below the top of the row, and its end is exclusive: the
            // last coloured pixel is the one just above between + 16.
            EXPECT_EQ(down.front(), px(16));
            EXPECT_TRUE(down.contains(px(between + 16) - 1));
            EXPECT_FALSE(down.contains(px(between + 16)));
        }
        ui::Screen::main().setScale(std::nullopt);
    }
}

TEST(TitleBannerCellView, TintedByAnUpdateUntilItsNextLayoutPass)
{
    PriceTable list(64);
    const auto banner = std::make_shared<TitleBannerCellViewModel>(ColorManagedItem<TitleDomainModel> {
        TitleDomainModel { QStringLiteral("Exchange-traded funds"), kPriceTime }, nullptr });
    list.show({ banner });
    auto* cell = list.cell<TitleBannerCell>(0);
    ASSERT_TRUE(cell);
    TitleBannerCellContainerView* card = cell->containerView();
    EXPECT_EQ(ui::Layout::frame(card), QRectF(16, 0, 375 - 32, 64 - 8));
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Exchange-traded funds"));
    EXPECT_EQ(card->titleLabel()->textColor(), kGrey);
    EXPECT_EQ(card->dateLabel()->text(), QStringLiteral("05/03/2024 "));
    EXPECT_EQ(ui::ViewLook::of(card)->backgroundColor(), QColor(0xf9, 0xf9, 0xf9));

    banner->item.model.title = QStringLiteral("Mutual funds");
    // The storage shares this view model, so the edited title is already in place and only a new
    // bind is needed to show it.
    list.storage->reloadItem(banner);
    // No events are processed between the reload and these checks: the reload has to bind at once,
    // and a layout pass in between would already have removed the tint.
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Mutual funds"));
    EXPECT_EQ(ui::ViewLook::of(card)->backgroundColor(), QColor(0xEF, 0xEE, 0xE5));
    // The card's next layout pass, whatever brings it.
    ui::Layout::setNeedsLayout(card);
    ASSERT_TRUE(
        testwait::waitUntil([card] { return ui::ViewLook::of(card)->backgroundColor() == QColor(0xf9, 0xf9, 0xf9); }));
    // The point (200, 30) lies inside the card, which spans 16 to 359 across and 0 to 56 down.
    // This checks the painted colour as well as the one the look reports.
    const QImage image = ui::ViewSnapshot::image(&list.table);
    EXPECT_EQ(image.pixelColor(200, 30), QColor(0xf9, 0xf9, 0xf9));
}

// The id becomes part of the title, so a test can tell from a card's text which record it shows.
IndexDomainModel index(const QString& id, double changePct)
{
    IndexDomainModel record;
    record.id = id;
    record.title = QStringLiteral("Index ") + id;
    record.priceChangePct = changePct;
    record.lastTraded = 11234.5;
    record.priceDateTime = kPriceTime;
    return record;
}

TEST(IndexTableCellView, TextsAndColoursOfTheCard)
{
    // The manager also supplies the expected colours, so the cases check that a card uses its
    // manager, not which shade comes out. A zero change gets the neutral card instead, and without
    // a manager the card colour is fixed. The text colour depends on the change alone: grey at
    // zero, white otherwise.
    const auto manager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.02, 0.02));
    const struct {
        double change;
        bool managed;
        const char* changeText;
        QColor card;
        QColor text;
    } cases[] = {
        { 0.0123, true, "1.23%", manager->color(0.0123), Qt::white },
        { -0.005, true, "-0.50%", manager->color(-0.005), Qt::white },
        { 0, true, "0.00%", QColor(0xf9, 0xf9, 0xf9), kGrey },
        { 0.0123, false, "1.23%", QColor(0xEF, 0xEE, 0xE5), Qt::white },
        { 0, false, "0.00%", QColor(0xEF, 0xEE, 0xE5), kGrey },
    };
    PriceTable list(64 * std::size(cases));
    std::vector<ui::ViewModelPtr> rows;
    for (const auto& c : cases) {
        // The size is read before the row is added, so the ids run from 0 to 4 and match the row
        // numbers compared below.
        rows.push_back(std::make_shared<IndexCellViewModel>(ColorManagedItem<IndexDomainModel> {
            index(QString::number(rows.size()), c.change), c.managed ? manager : nullptr }));
    }
    list.show(rows);
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.changeText);
        auto* cell = list.cell<IndexTableCell>(row);
        ASSERT_TRUE(cell);
        IndexCellContainerView* card = cell->containerView();
        EXPECT_EQ(ui::Layout::frame(card), QRectF(16, 0, 375 - 32, 64 - 8));
        EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Index ") + QString::number(row));
        EXPECT_EQ(card->priceLabel()->text(), QStringLiteral("11234.50"));
        EXPECT_EQ(card->changesLabel()->text(), QLatin1String(c.changeText));
        EXPECT_EQ(card->dateLabel()->text(), QStringLiteral("05/03/2024 17:31"));
        EXPECT_EQ(ui::ViewLook::of(card)->backgroundColor(), c.card);
        for (const ui::Label* label : { card->titleLabel(), card->priceLabel(), card->changesLabel() }) {
            EXPECT_EQ(label->textColor(), c.text);
        }
    }
}

TEST(IndexTableCellView, ALiveUpdateShowsOnceTheRowIsBoundAgain)
{
    PriceTable list(64);
    const auto manager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.02, 0.02));
    const auto viewModel = std::make_shared<IndexCellViewModel>(
        ColorManagedItem<IndexDomainModel> { index(QStringLiteral("1001"), 0), manager });
    list.show({ viewModel });
    // This pointer is used again after the reload, so the checks also rely on the row keeping its
    // card.
    IndexCellContainerView* card = list.cell<IndexTableCell>(0)->containerView();
    EXPECT_EQ(card->changesLabel()->text(), QStringLiteral("0.00%"));

    ProductUpdateModel update;
    update.priceChangePct = -0.0150;
    update.lastTraded = 11066;
    update.priceUpdate = kPriceTime.addSecs(60);
    // Changes only the view model and raises its flag; the card is read again after the reload
    // below.
    viewModel->update(update);
    ASSERT_TRUE(viewModel->isUpdated);
    list.storage->reloadItem(viewModel);
    EXPECT_EQ(card->changesLabel()->text(), QStringLiteral("-1.50%"));
    EXPECT_EQ(card->priceLabel()->text(), QStringLiteral("11066.00"));
    EXPECT_EQ(card->dateLabel()->text(), QStringLiteral("05/03/2024 17:32"));
    // The change went from zero to -1.5%, so the card leaves its neutral colour for the manager's
    // and the text turns white.
    EXPECT_EQ(ui::ViewLook::of(card)->backgroundColor(), manager->color(-0.015));
    EXPECT_EQ(card->titleLabel()->textColor(), QColor(Qt::white));
}

TEST(DetailsParameterCellView, NameValueLinesAndTheTopHairline)
{
    // The optional third field adds a line of its own below the value. In the last case "a\nb" and
    // "c" make three lines, of which the label keeps two and reports itself truncated.
    const struct {
        const char* name;
        DetailsParameterModel item;
        int lines;
        bool cut;
    } cases[] = {
        { "one line", { ParameterType::valor, QStringLiteral("1234567"), std::nullopt }, 1, false },
        { "second line",
          { ParameterType::performanceHighLow, QStringLiteral("105.20 / 103.85"), QStringLiteral("+1.30%") },
          2,
          false },
        { "three lines cut at two", { ParameterType::ratio, QStringLiteral("a\nb"), QStringLiteral("c") }, 2, true },
    };
    PriceTable list(48 * std::size(cases));
    std::vector<ui::ViewModelPtr> rows;
    for (const auto& c : cases) {
        rows.push_back(std::make_shared<DetailsParameterCellViewModel>(c.item));
    }
    list.show(rows);
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.name);
        auto* cell = list.cell<DetailsParameterCell>(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->parameterNameLabel()->text(), K::WarrantDetails::title(c.item.parameter));
        EXPECT_EQ(cell->parameterNameLabel()->textColor(), kGrey);
        ui::Label* value = cell->valueLabel();
        EXPECT_EQ(value->textColor(), QColor(0x14, 0x1e, 0x55));
        // Lines are counted at the width the layout gave the label, so the row must be settled
        // first.
        EXPECT_EQ(value->lineCount(value->width()), c.lines);
        EXPECT_EQ(value->isTruncated(value->width()), c.cut);
        const QRectF frame = ui::Layout::frame(value);
        EXPECT_DOUBLE_EQ(frame.right(), 375 - 16);
        EXPECT_NEAR(frame.center().y(), 24, 0.5);
        EXPECT_EQ(cell->separatorLines(), QList<QRectF>({ QRectF(16, 0, 375 - 32, ui::Hairline::thickness()) }));
    }
}

TEST(PriceCellsAsPlainViews, TakeTheirNaturalHeightsInAStack)
{
    QWidget stack;
    auto* layout = new QVBoxLayout(&stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the cells to the layout makes them children of the stack widget, which then deletes
    // them.
    auto* info = new ItemDetailsInfoCell;
    info->update(std::make_shared<ItemDetailsInfoCellViewModel>(bareMiniFuture()));
    auto* parameter = new DetailsParameterCell;
    parameter->update(std::make_shared<DetailsParameterCellViewModel>(
        DetailsParameterModel { ParameterType::financingLevel, QStringLiteral("95.00"), std::nullopt }));
    layout->addWidget(info);
    layout->addWidget(parameter);
    // Takes up the spare height, 400 - 184 - 48 = 168, which would otherwise be shared out between
    // the cells.
    layout->addStretch();
    stack.resize(375, 400);
    stack.show();
    // The box layout does its work while events are processed, so the heights are polled instead
    // of read straight after show().
    ASSERT_TRUE(testwait::waitUntil([&] { return info->height() == 184 && parameter->height() == 48; }));
    ui::Layout::layoutIfNeeded(info->contentView());
    EXPECT_EQ(info->lastTradedLabel()->text(), QStringLiteral(" "));
    EXPECT_EQ(parameter->parameterNameLabel()->text(), QStringLiteral("Financing level"));
}

} // namespace
