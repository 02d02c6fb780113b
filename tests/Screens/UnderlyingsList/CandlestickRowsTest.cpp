/*
 * Checks the candlestick row from its text up to its pixels: first the view model's strings,
 * colours and update flag, then the views by themselves, and last rows and headers inside a real
 * table. The view cases configure a view, force the layout and then read frames, which mean
 * nothing before that layout. The table cases put models into the storage, let the table settle
 * and compare both the geometry and a rendered image. Reuse is tested throughout, by configuring
 * the same view or cell again with different bounds and looking for leftovers.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickContainerView.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickView.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeader.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickValuesView.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Screens/ScreenClassScope.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using LinesType = CandlestickView::LinesType;

const QColor kRise(0x00, 0x86, 0x75);
const QColor kFall(0x97, 0x1B, 0x30);
const QColor kBlack(Qt::black);
// The image check looks for exactly this colour, so a blended pixel does not count as grid.
const QColor kGrid(0xE3, 0xE5, 0xE5);

// The change is a fraction, so 0.01 reads as 1%, while low, high, open and last are already on the
// scale of the axis. The defaults describe a rise from 0.2 to 1.2; tests overwrite what they care
// about.
CandlestickDomainModel candlestick(const QString& id, double priceChangePct)
{
    CandlestickDomainModel model;
    model.id = id;
    model.title = QStringLiteral("Share ") + id;
    model.lastTraded = 104.355;
    model.low = -0.5;
    model.high = 1.5;
    model.open = 0.2;
    model.last = 1.2;
    model.increasing = true;
    model.priceChangePct = priceChangePct;
    model.priceCurrency = QStringLiteral("CHF");
    return model;
}

// Pairs a model with the bounds of its list. The bounds come from the caller and need not enclose
// the model's values.
std::shared_ptr<CandlestickCellViewModel> row(const CandlestickDomainModel& model, double min, double max)
{
    return std::make_shared<CandlestickCellViewModel>(CandlestickCellViewModel::Item { model, { min, max }, 0 });
}

// The labels of a view, left to right.
std::vector<ui::Label*> labelsByPosition(const QWidget& view)
{
    std::vector<ui::Label*> labels;
    // Direct children only, so labels nested inside other views are not picked up. They come in
    // child order, which says nothing about their place on screen.
    for (ui::Label* label : view.findChildren<ui::Label*>(QString(), Qt::FindDirectChildrenOnly)) {
        labels.push_back(label);
    }
    // The order rests on the laid-out frames, so the layout must have run before this is called.
    std::sort(labels.begin(), labels.end(), [](const ui::Label* lhs, const ui::Label* rhs) {
        return ui::Layout::frame(lhs).left() < ui::Layout::frame(rhs).left();
    });
    return labels;
}

std::vector<double> verticalGridXs(const CandlestickView& view)
{
    std::vector<double> xs;
    const std::vector<QLineF>& lines = view.dashedLines();
    // The first dashed line is skipped and the start of each later one is taken. An empty list
    // gives an empty result.
    for (size_t i = 1; i < lines.size(); ++i) {
        xs.push_back(lines[i].x1());
    }
    return xs;
}

TEST(CandlestickCellViewModel, ChangeTextAndColourAroundZero)
{
    const struct {
        double change;
        const char* text;
        QColor color;
    } cases[] = {
        { 0, "0.00%", kBlack },       { 0.000049, "0.00%", kBlack }, { -0.000049, "0.00%", kBlack },
        { 0.00005, "+0.01%", kRise }, { -0.00005, "-0.01%", kFall }, { 0.01234, "+1.23%", kRise },
        { -0.005, "-0.50%", kFall },
    };
    // The colour follows the rounded text and not the raw sign: 0.000049 is 0.0049%, reads 0.00%
    // and stays black, while 0.00005 is 0.005%, rounds up to 0.01% and takes the colour of a rise.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const ui::AttributedString text
            = row(candlestick(QStringLiteral("1"), c.change), -1, 1)->attributedPriceChange();
        EXPECT_EQ(text.text(), QString::fromLatin1(c.text));
        // A single run means that the colour and font below hold for the whole text; it also makes
        // sure there is a first run to read.
        ASSERT_EQ(text.runs().size(), 1u);
        EXPECT_EQ(text.runs().front().attributes.color, c.color);
        EXPECT_EQ(text.runs().front().attributes.font, brandFont(11, BrandFontWeight::bold));
    }
}

TEST(CandlestickCellViewModel, TextSizeIsSmallerOnThe1136PixelClass)
{
    // The scope must exist before the text is made, since the font size is chosen from the screen
    // class: 10 here, 11 in the case above.
    const ScreenClassScope small(2, ScreenClassScope::kSmallClassNativeScale);
    const ui::AttributedString text = row(candlestick(QStringLiteral("1"), 0.01), -1, 1)->attributedPriceChange();
    EXPECT_EQ(text.runs().front().attributes.font, brandFont(10, BrandFontWeight::bold));
}

TEST(CandlestickCellViewModel, MarkUpdatedCountsWhatTheRowShowsButNotTheCurrency)
{
    const CandlestickDomainModel model = candlestick(QStringLiteral("7"), 0.01);
    // Builds an update that agrees with the model in every shown value, so each case differs by
    // just the one field it changes. The id is a number here but text in the model.
    const auto same = [&model] {
        CandlestickUpdateModel update;
        update.id = 7;
        update.title = model.title;
        update.lastTraded = model.lastTraded;
        update.low = model.low;
        update.high = model.high;
        update.open = model.open;
        update.last = model.last;
        update.increasing = model.increasing;
        update.priceChangePct = model.priceChangePct;
        update.priceCurrency = model.priceCurrency;
        return update;
    };
    const struct {
        const char* name;
        std::function<void(CandlestickUpdateModel&)> change;
        bool isUpdated;
    } cases[] = {
        { "nothing differs", [](CandlestickUpdateModel&) {}, false },
        { "only the currency", [](CandlestickUpdateModel& u) { u.priceCurrency = QStringLiteral("EUR"); }, false },
        { "only the currency, gone", [](CandlestickUpdateModel& u) { u.priceCurrency.reset(); }, false },
        { "only the title", [](CandlestickUpdateModel& u) { u.title = QStringLiteral("Renamed"); }, true },
        { "only the direction", [](CandlestickUpdateModel& u) { u.increasing = false; }, true },
        { "only the low", [](CandlestickUpdateModel& u) { u.low = -0.6; }, true },
        { "only the change", [](CandlestickUpdateModel& u) { u.priceChangePct = 0.011; }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto viewModel = row(model, -1, 2);
        // The flag starts at the opposite of what is expected, so a call that left it untouched
        // would fail, both where it must be set and where it must be cleared.
        viewModel->isUpdated = !c.isUpdated;
        CandlestickUpdateModel update = same();
        c.change(update);
        viewModel->markUpdated(update);
        EXPECT_EQ(viewModel->isUpdated, c.isUpdated);
        EXPECT_EQ(viewModel->item.model, model) << "the list copies the values, not the view model";
    }
}

TEST(CandlestickView, BarsFollowTheBoundsAndAChangeOfZeroCountsAsUp)
{
    CandlestickContainerView container;
    container.resize(375, 42);
    container.show();
    // Configuring alone does not move the bars; the forced layout makes the frames current.
    const auto place = [&container](const CandlestickDomainModel& model, double min, double max) {
        container.configure(*row(model, min, max));
        ui::Layout::layoutIfNeeded(&container);
    };

    CandlestickDomainModel model = candlestick(QStringLiteral("1"), 0);
    model.low = -1;
    model.high = 3;
    model.open = 1.5;
    model.last = 0;
    // The direction flag is false and the price falls from 1.5 to 0, so the colour of a rise
    // checked below can come only from the change of 0.
    model.increasing = false;
    place(model, -1, 3);
    CandlestickView* view = container.candlestickView();
    EXPECT_EQ(ui::Layout::frame(view), QRectF(112, 0, 200, 42));
    // Drawing area from 5 to 195: -1 at its left end, 0 in the middle, 3 at its right end.
    EXPECT_EQ(ui::Layout::frame(view->lowHighView()), QRectF(5, 18.5, 190, 5));
    // The bar runs between the two prices whichever is larger: last 0 lies at 100 and open 1.5 at
    // 147.5, which makes it 47.5 wide.
    EXPECT_EQ(ui::Layout::frame(view->openLastView()), QRectF(100, 19, 47.5, 4)) << "from last to open";
    EXPECT_EQ(ui::Layout::frame(view->lastBarView()).center().x(), 100);
    EXPECT_EQ(ui::ViewLook::of(view->openLastView())->backgroundColor(), QColor(0x5A, 0xB3, 0xA8));
    EXPECT_EQ(ui::ViewLook::of(view->lastBarView())->backgroundColor(), QColor(0x5A, 0xB3, 0xA8));

    // Reused for a fall on an axis from exactly 0 up: zero moves to the left edge, and the low,
    // beyond the bound, lies outside the view.
    model.priceChangePct = -0.0001;
    model.low = -1;
    model.high = 1;
    model.open = 0.5;
    model.last = 2;
    // The reverse of the first setup: the flag and the prices point up while the change is
    // slightly negative, and the bars take the colour of a fall.
    model.increasing = true;
    place(model, 0, 2);
    // On an axis of 0 to 2 one unit is 95 wide. The low of -1 lies at 5 - 95 = -90 and the high of
    // 1 at 100, so the bar keeps its width of 190.
    EXPECT_EQ(ui::Layout::frame(view->lowHighView()), QRectF(-90, 18.5, 190, 5));
    EXPECT_EQ(ui::Layout::frame(view->openLastView()).left(), 5 + 47.5);
    EXPECT_EQ(ui::Layout::frame(view->openLastView()).right(), 195);
    EXPECT_EQ(ui::ViewLook::of(view->openLastView())->backgroundColor(), QColor(0xBD, 0x6B, 0x79));
    EXPECT_EQ(ui::ViewLook::of(view->lastBarView())->backgroundColor(), QColor(0xBD, 0x6B, 0x79));

    // A value that is not finite leaves its bar out; the next configuration brings it back.
    model.high = std::numeric_limits<double>::quiet_NaN();
    place(model, 0, 2);
    EXPECT_TRUE(view->lowHighView()->isHidden());
    // Just the high is missing, so the bar between open and last still has both its ends and
    // stays.
    EXPECT_FALSE(view->openLastView()->isHidden());
    model.high = 1;
    place(model, 0, 2);
    EXPECT_FALSE(view->lowHighView()->isHidden());
}

TEST(CandlestickView, DrawingWidthComesFromTheScreenNotTheViewSize)
{
    CandlestickView view;
    // Twice as wide as the 200 the container gives this view. Were the drawing width taken from
    // the view it would be 390, and the middle would lie at 200 instead of 100.
    view.resize(400, 30);
    view.show();
    view.configure({ -1, 3, 0, 3, true, 0 }, -1, 3);
    ui::Layout::layoutIfNeeded(&view);
    EXPECT_EQ(ui::Layout::frame(view.lowHighView()).left(), 5);
    EXPECT_EQ(ui::Layout::frame(view.lowHighView()).right(), 400 - 5 - 0) << "right edge from the view's right";
    EXPECT_EQ(ui::Layout::frame(view.lastBarView()).center().x(), 5 + 95) << "at 0: half of 190, not of 390";
}

TEST(CandlestickValuesView, LabelsOfTheAxisValues)
{
    CandlestickValuesView view;
    view.resize(375, 44);
    view.show();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The labels show at most one decimal and no trailing zero. -0.25 lies halfway between two of
    // them and is rounded away from zero, to -0.3.
    view.configure({ 0, 0.5, 1.5, -0.25, 2, nan });
    ui::Layout::layoutIfNeeded(&view);
    const std::vector<ui::Label*> labels = labelsByPosition(view);
    ASSERT_EQ(labels.size(), 5u) << "no label for a value that is not finite";
    const struct {
        const char* text;
        QColor color;
    } expected[] = { { "0%", kBlack }, { "0.5%", kRise }, { "1.5%", kRise }, { "-0.3%", kFall }, { "2%", kRise } };
    // Six values share the drawing width of 190 in five steps.
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->text(), QString::fromLatin1(expected[i].text));
        EXPECT_EQ(labels[i]->attributedText().runs().front().attributes.color, expected[i].color);
        // The skipped value still takes its share of the width: the step is 190 / 5 = 38 and not
        // 190 / 4, so the fifth label starts at 112 + 152 = 264.
        EXPECT_EQ(ui::Layout::frame(labels[i]).left(), 112 + double(i) * 38);
    }

    // A single value leaves no steps to divide the width by; its label stays at the left end, at
    // 112.
    view.configure({ 3 });
    ui::Layout::layoutIfNeeded(&view);
    const std::vector<ui::Label*> single = labelsByPosition(view);
    ASSERT_EQ(single.size(), 1u) << "the earlier labels are gone";
    EXPECT_EQ(single.front()->text(), QStringLiteral("3%"));
    EXPECT_EQ(ui::Layout::frame(single.front()).left(), 112);
}

// A table of the screen's width as the lists set theirs up: rows 42 high under a header 102 high.
class CandlestickTable
{
public:
    // Cell and header classes and their heights are registered before the storage is attached, so
    // the manager knows how to show any model that a test puts in later.
    CandlestickTable()
    {
        table.resize(375, 300);
        manager.registerCell<CandlestickCell, CandlestickCellViewModel>();
        manager.setRowHeight<CandlestickCellViewModel>(42);
        manager.registerHeader<CandlestickHeader, CandlestickHeaderViewModel>();
        manager.setHeaderHeight<CandlestickHeaderViewModel>(102);
        manager.setStorage(storage);
        table.show();
    }

    void settle()
    {
        // Events are drained on both sides of the layout: the first round delivers changes still
        // queued from the storage, and the second whatever the layout itself has posted.
        testwait::drainPostedEvents();
        ui::Layout::layoutIfNeeded(&table);
        testwait::drainPostedEvents();
    }

    CandlestickCell* cell(int row) const
    {
        // Null if the table has no cell for the row or has one of another class, which is why the
        // tests assert on the result before using it.
        return dynamic_cast<CandlestickCell*>(table.cellForRow(ui::IndexPath { 0, row }));
    }

    CandlestickHeader* header() const { return dynamic_cast<CandlestickHeader*>(table.headerView(0)); }

    ui::TableView table;
    // Declared after the table because it is built from the table's address; being destroyed in
    // reverse order, it also goes first.
    ui::TableViewManager manager { &table };
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
};

// Whether the image shows the grid colour by x (in the candlestick's coordinates, within a pixel
// either side) at a height where a dashed line is on (y 1) and where it is off (y 5).
std::pair<bool, bool> gridAt(const QImage& image, const QPointF& origin, int x)
{
    const auto grey = [&](int y) {
        // Grid positions such as 52.5 fall between pixels, so one column either side is searched
        // as well.
        for (int column = x - 1; column <= x + 1; ++column) {
            if (image.pixelColor(QPoint(int(origin.x()) + column, int(origin.y()) + y)) == kGrid) {
                return true;
            }
        }
        return false;
    };
    // A solid line gives true at both heights and a dashed one true and then false; with no line
    // at all both are false.
    return { grey(1), grey(5) };
}

TEST(CandlestickRowsInATable, AReusedRowWithOtherBoundsRedrawsItsGrid)
{
    CandlestickTable list;
    list.storage->setItems({ row(candlestick(QStringLiteral("1"), 0.01), -1, 3) });
    list.settle();
    CandlestickCell* cell = list.cell(0);
    ASSERT_TRUE(cell);
    CandlestickView* view = cell->containerView()->candlestickView();
    EXPECT_EQ(view->currentLineType(), LinesType::center);
    // -1 to 3 puts zero at 100, and that position is missing here because the solid separator
    // draws it. The others are the two ends and the middle of each half.
    EXPECT_EQ(verticalGridXs(*view), std::vector<double>({ 5, 52.5, 147.5, 195 }));
    // The zero line is 4 wide and centred on 100. It reaches one beyond the row at the top and the
    // bottom, 44 for a row of 42.
    EXPECT_EQ(ui::Layout::frame(view->verticalSeparatorView()), QRectF(98, -1, 4, 44));
    const QPointF origin = view->mapTo(&list.table, QPoint(0, 0));
    QImage image = ui::ViewSnapshot::image(&list.table);
    EXPECT_EQ(gridAt(image, origin, 100), std::make_pair(true, true)) << "solid zero line in the middle";
    EXPECT_EQ(gridAt(image, origin, 52), std::make_pair(true, false)) << "dashed line";

    // The list reloads with bounds from exactly 0 up: the same cell, zero at the left edge.
    list.storage->setItems({ row(candlestick(QStringLiteral("2"), 0.02), 0, 2) });
    list.settle();
    // The test depends on this: a new cell would start with a fresh grid and could not show
    // leftovers of the old one. It also keeps the view pointer and the origin taken earlier valid.
    ASSERT_EQ(list.cell(0), cell);
    EXPECT_EQ(view->currentLineType(), LinesType::positive);
    EXPECT_EQ(verticalGridXs(*view), std::vector<double>({ 52.5, 100, 147.5, 195 }));
    // At the edge the zero line starts at 5 and is not centred on it, so it covers 5 to 9. That is
    // why the image is searched around 6 below.
    EXPECT_EQ(ui::Layout::frame(view->verticalSeparatorView()), QRectF(5, -1, 4, 44));
    image = ui::ViewSnapshot::image(&list.table);
    EXPECT_EQ(gridAt(image, origin, 100), std::make_pair(true, false)) << "a dashed line where zero was";
    EXPECT_EQ(gridAt(image, origin, 6), std::make_pair(true, true)) << "the zero line at the left";

    EXPECT_EQ(cell->containerView()->titleLabel()->text(), QStringLiteral("Share 2"));
    EXPECT_EQ(cell->containerView()->lastTradedLabel()->text(), QStringLiteral("104.36"));
    EXPECT_EQ(cell->containerView()->currencyTypeValueLabel()->text(), QStringLiteral("CHF"));
    EXPECT_EQ(cell->containerView()->priceChangeLabel()->text(), QStringLiteral("+2.00%"));
    // The price ends 4 short of the candlestick, which begins at 112.
    EXPECT_EQ(ui::Layout::frame(cell->containerView()->lastTradedLabel()).right(), 108);
}

TEST(CandlestickRowsInATable, AHeaderWithoutItsCandlestickRowKeepsItAndUpdatesItsLabels)
{
    CandlestickTable list;
    int taps = 0;
    auto first = std::make_shared<CandlestickHeaderViewModel>(std::vector<double> { -1, -0.5, 0, 1.5, 3 });
    CandlestickDomainModel index = candlestick(QStringLiteral("998"), 0.004);
    index.title = QStringLiteral("SMI");
    first->candlestickViewModel = row(index, -1, 3);
    // The counter is captured by reference, so it has to be declared before the table that may
    // still hold this action.
    first->action = [&taps] { ++taps; };
    list.storage->setSectionHeaderModel(first, 0);
    list.storage->setItems({ row(candlestick(QStringLiteral("1"), 0.01), -1, 3) });
    list.settle();
    CandlestickHeader* header = list.header();
    ASSERT_TRUE(header);
    CandlestickContainerView* container = header->candlestickContainerView();
    EXPECT_EQ(ui::Layout::frame(container), QRectF(0, 16, 375, 42));
    // The parts fill the header's 102 exactly: 16 above the row, 42 for the row and 44 for the
    // labels.
    EXPECT_EQ(ui::Layout::frame(header->candlestickValuesView()), QRectF(0, 58, 375, 44));
    EXPECT_EQ(container->titleLabel()->text(), QStringLiteral("SMI"));
    // Collects the labels anew at each call, because a new header model replaces the texts.
    const auto texts = [header] {
        QStringList result;
        for (const ui::Label* label : labelsByPosition(*header->candlestickValuesView())) {
            result.append(label->text());
        }
        return result;
    };
    EXPECT_EQ(texts(), QStringList({ "-1%", "-0.5%", "0%", "1.5%", "3%" }));

    // Height 90 lies within the labels' area, 58 to 102, so the click proves that those labels do
    // not swallow it.
    QTest::mouseClick(header->actionButton(), Qt::LeftButton, {}, QPoint(300, 90));
    EXPECT_EQ(taps, 1) << "a tap on the axis labels reaches the button";

    // New bounds without the index row: the row stays as it was, the labels follow.
    list.storage->setSectionHeaderModel(
        std::make_shared<CandlestickHeaderViewModel>(std::vector<double> { 0, 0.5, 1, 1.5, 2 }), 0);
    list.settle();
    // The header must be the same object for the old row to be still there; a new one would have
    // no index row to keep.
    ASSERT_EQ(list.header(), header);
    EXPECT_EQ(container->titleLabel()->text(), QStringLiteral("SMI"));
    // Bounds of 0 to 2 would give the positive type, so the center type shows that the row was not
    // configured again.
    EXPECT_EQ(container->candlestickView()->currentLineType(), LinesType::center);
    EXPECT_EQ(texts(), QStringList({ "0%", "0.5%", "1%", "1.5%", "2%" }));
    // The first label read -1% before and reads 0% now, so its colour has to change along with its
    // text.
    EXPECT_EQ(
        labelsByPosition(*header->candlestickValuesView()).front()->attributedText().runs().front().attributes.color,
        kBlack);
}

} // namespace
