// The warrant and mini-future rows and list headers, offscreen on real views: the texts of every
// column, reuse of one row for several records, the columns' right edges and fonts on both screen
// classes, the filter bar with and without a filter text, and the header's buttons.

#include "ScreenClassScope.h"

#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCell.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesColumnsHeaderView.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderView.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCell.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsColumnsHeaderView.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderView.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/ListColumnOffsets.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using ui::Layout;

// A local noon: the device zone's day whatever the zone.
const QDateTime kNewYearsEve(QDate(2025, 12, 31), QTime(12, 0));

// The right edge of a view in its parent, from the parent's right edge.
double rightOffset(QWidget* view)
{
    // Negative while the view ends inside its parent: a label ending at 359 in a row of 375 gives
    // -16, the form listColumnOffsets() uses. The view must have a parent.
    return Layout::frame(view).right() - view->parentWidget()->width();
}

// The width of 375 is built into the frames expected throughout these tests, so a change here
// changes them all. Laying out at once makes the frames readable without an event loop.
template<typename View>
void layOut(View& view, int height)
{
    view.resize(375, height);
    view.show();
    Layout::layoutIfNeeded(&view);
}

// Gathers a row's visible content so that one comparison covers it; star holds the image's name,
// empty when no star is set.
struct WarrantTexts {
    QString star, name, ask, bid, type, expiry, strike;
    friend bool operator==(const WarrantTexts&, const WarrantTexts&) = default;
};

// GoogleTest finds this by argument lookup and prints the texts when a comparison fails, where it
// would otherwise show raw bytes.
void PrintTo(const WarrantTexts& t, std::ostream* os)
{
    *os << QStringList { t.star, t.name, t.ask, t.bid, t.type, t.expiry, t.strike }.join(" | ").toStdString();
}

TEST(WarrantRows, EveryBindingSetsEveryColumn)
{
    // Varies the fields that choose what a column shows and keeps title and prices fixed. The
    // prices check the two decimals: 1.256 is shown as "1.26" and 1.2 as "1.20".
    const auto warrant = [](std::optional<K::CategoryType> category, std::optional<double> strike,
                            std::optional<K::StrikeType> type, std::optional<QDateTime> expiry,
                            std::optional<bool> isTop) {
        WarrantDomainModel w;
        w.id = QStringLiteral("100001");
        w.title = QStringLiteral("Alpha Call Warrant");
        w.priceBid = 1.2;
        w.priceAsk = 1.256;
        w.categoryType = category;
        w.strikeLevel = strike;
        w.strikeType = type;
        w.exerciseDate = expiry;
        w.isTop = isTop;
        return w;
    };
    using C = K::CategoryType;
    // One row bound in turn to every record, each after a fuller one: nothing stays.
    const struct {
        const char* name;
        WarrantDomainModel record;
        // The strike depends on the category: a range warrant or one without category shows none
        // even with a level of 12.5, while a knock-out without a level shows "0.00". A missing top
        // flag counts as not top.
        WarrantTexts texts;
    } cases[] = {
        { "a top plain warrant",
          warrant(C::warrants, 12.5, K::StrikeType::call, kNewYearsEve, true),
          { "star", "Alpha Call Warrant", "1.26", "1.20", "Call", "31/12/2025", "12.50" } },
        { "a range warrant with a strike",
          warrant(C::range, 12.5, K::StrikeType::put, kNewYearsEve, false),
          { "", "Alpha Call Warrant", "1.26", "1.20", "Put", "31/12/2025", "" } },
        { "no category",
          warrant(std::nullopt, 12.5, K::StrikeType::call, kNewYearsEve, true),
          { "star", "Alpha Call Warrant", "1.26", "1.20", "Call", "31/12/2025", "" } },
        { "a knock-out without strike level, type, expiry or top flag",
          warrant(C::knockOut, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
          { "", "Alpha Call Warrant", "1.26", "1.20", "", "", "0.00" } },
    };
    // Shared by all cases on purpose, since a binding that skipped an empty value would leave the
    // text of the record before.
    WarrantsCell cell;
    layOut(cell, 49);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell.update(std::make_shared<WarrantsCellViewModel>(c.record));
        const WarrantTexts shown { cell.starImageView()->imageName(), cell.nameLabel()->text(),
                                   cell.askLabel()->text(),           cell.bidLabel()->text(),
                                   cell.typeLabel()->text(),          cell.expiryLabel()->text(),
                                   cell.strikeLabel()->text() };
        EXPECT_EQ(shown, c.texts);
        // The image's rectangle comes from the layout, so a pass is needed after the new image
        // name.
        Layout::layoutIfNeeded(&cell);
        // Checks the drawn area as well as the name: a star takes up room in the row, and without
        // one nothing is left to draw.
        EXPECT_EQ(cell.starImageView()->imageRect().isEmpty(), c.texts.star.isEmpty());
    }
}

TEST(MiniFutureRows, EveryBindingSetsEveryColumn)
{
    // Prices are fixed at 3 and 3.456, shown as "3.00" and "3.46"; the arguments are the fields
    // whose absence matters.
    const auto miniFuture = [](std::optional<bool> openEnd, std::optional<QDateTime> expiry,
                               std::optional<double> strike, std::optional<MiniFutureDomainModel::StrikeType> type) {
        MiniFutureDomainModel m;
        m.id = 200001;
        m.title = QStringLiteral("Alpha Mini Long");
        m.priceBid = 3;
        m.priceAsk = 3.456;
        m.isOpenEnd = openEnd;
        m.exerciseDate = expiry;
        m.strikeLevel = strike;
        m.strikeType = type;
        return m;
    };
    using S = MiniFutureDomainModel::StrikeType;
    // The expiry column shows "Open end" unless the flag is explicitly false, so a missing flag
    // wins over a date. A missing financing level gives an empty text here, unlike the knock-out
    // warrant's "0.00".
    const struct {
        const char* name;
        MiniFutureDomainModel record;
        QStringList texts; // name, ask, bid, type, expiry, financing level
    } cases[] = {
        { "a dated mini-future",
          miniFuture(false, kNewYearsEve, 12.5, S::long_),
          { "Alpha Mini Long", "3.46", "3.00", "Long", "31/12/2025", "12.50" } },
        { "open end despite a date",
          miniFuture(true, kNewYearsEve, 12.5, S::short_),
          { "Alpha Mini Long", "3.46", "3.00", "Short", "Open end", "12.50" } },
        { "no open-end value",
          miniFuture(std::nullopt, kNewYearsEve, std::nullopt, std::nullopt),
          { "Alpha Mini Long", "3.46", "3.00", "", "Open end", "" } },
        { "not open end, no date",
          miniFuture(false, std::nullopt, 12.5, S::long_),
          { "Alpha Mini Long", "3.46", "3.00", "Long", "", "12.50" } },
    };
    // Bound to the four records in turn, so the third has to clear the type and level left by the
    // second.
    MiniFuturesCell cell;
    layOut(cell, 49);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell.update(std::make_shared<MiniFuturesCellViewModel>(c.record));
        EXPECT_EQ((QStringList { cell.nameLabel()->text(), cell.askLabel()->text(), cell.bidLabel()->text(),
                                 cell.typeLabel()->text(), cell.expiryLabel()->text(), cell.strikeLabel()->text() }),
                  c.texts);
    }
}

// The screen classes: the offsets of listColumnOffsets() and the rows' text size.
struct ScreenClass {
    const char* name;
    double scale;
    double nativeScale;
    // Right edges measured from the row's right edge, in the order ask, bid, type, expiry, strike,
    // hence all negative and falling.
    std::array<double, 5> offsets;
    // Applies to the rows alone; the column titles are checked against a fixed size.
    double fontSize;
};
// The two classes differ in offsets and in text size. The ask column ends at -16 in both, and the
// others stand further left on the wider class.
const ScreenClass kClasses[] = {
    { "1136 pixels",
      ScreenClassScope::kSmallClassNativeScale,
      ScreenClassScope::kSmallClassNativeScale,
      { -16, -55, -94, -123.25, -195.4 },
      10 },
    { "other", 3, 3, { -16, -64, -112, -148, -236.8 }, 11 },
};

// Checks a row's labels (ask, bid, type, expiry, strike: the columns 0 to 4) and its name.
void expectRowPlaced(QWidget* row, const std::array<ui::Label*, 5>& columns, ui::Label* name, HairlineView* separator,
                     const ScreenClass& screen)
{
    // The row was bound after its first layout, and new texts can change label widths.
    Layout::layoutIfNeeded(row);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_DOUBLE_EQ(rightOffset(columns[column]), screen.offsets[column]);
        // Divided as a floating-point number: the centre is 24.5, and whole-number division would
        // ask for 24.
        EXPECT_DOUBLE_EQ(Layout::frame(columns[column]).center().y(), 49 / 2.0);
        EXPECT_EQ(columns[column]->font(), brandFont(screen.fontSize, BrandFontWeight::light));
    }
    EXPECT_EQ(name->font(), brandFont(screen.fontSize, BrandFontWeight::light));
    EXPECT_DOUBLE_EQ(Layout::frame(name).left(), 16);
    // The name takes the room left over and ends 8 before the strike label, the leftmost column. A
    // wider strike text therefore shortens the name and does not overlap it.
    EXPECT_DOUBLE_EQ(Layout::frame(name).right(), Layout::frame(columns[4]).left() - 8);
    EXPECT_EQ(name->textColor(), colorFromHex(QStringLiteral("141e55")));
    EXPECT_EQ(columns[2]->textColor(), colorFromHex(QStringLiteral("999999")));
    EXPECT_EQ(columns[0]->textColor(), colorFromHex(QStringLiteral("4c4c4c")));
    const QRectF line = Layout::frame(separator);
    EXPECT_DOUBLE_EQ(line.left(), 16);
    // Inset by 16 on both sides, so the line runs from 16 to 359 and lies on the row's bottom
    // edge.
    EXPECT_DOUBLE_EQ(line.right(), 375 - 16);
    EXPECT_DOUBLE_EQ(line.bottom(), 49);
    EXPECT_EQ(separator->color(), colorFromHex(QStringLiteral("e9e9e9")));
}

// A template because it needs nothing but accessors of the same names, which both column headers
// have. The strike title is passed in, as it is the one text that differs.
template<typename ColumnsView>
void expectTitlesPlaced(ColumnsView& view, const ScreenClass& screen, const QString& strikeTitle)
{
    layOut(view, 24);
    EXPECT_EQ((QStringList { view.bidLabel()->text(), view.askLabel()->text(), view.strikeLabel()->text(),
                             view.expiryLabel()->text() }),
              (QStringList { "BID", "ASK", strikeTitle, "Expiry" }));
    // Column 2, the type, has no title, so each label is paired with its column number and not
    // taken by position.
    const std::pair<ui::Label*, std::size_t> titles[] = {
        { view.askLabel(), 0 }, { view.bidLabel(), 1 }, { view.expiryLabel(), 3 }, { view.strikeLabel(), 4 }
    };
    for (const auto& [title, column] : titles) {
        SCOPED_TRACE(title->text().toStdString());
        // Measured against the same offsets as the row labels, which is what puts a title over its
        // numbers.
        EXPECT_DOUBLE_EQ(rightOffset(title), screen.offsets[column]);
        // The titles end 7 above the bottom edge, at 17 of 24.
        EXPECT_DOUBLE_EQ(Layout::frame(title).bottom(), 24 - 7);
        // The titles keep 10 points on every screen.
        EXPECT_EQ(title->font(), brandFont(10, BrandFontWeight::light));
    }
    EXPECT_TRUE(view.bidLabel()->alignment().testFlag(Qt::AlignLeft));
    EXPECT_TRUE(view.strikeLabel()->alignment().testFlag(Qt::AlignRight));
    const QRectF line = Layout::frame(view.bottomSeparator());
    EXPECT_DOUBLE_EQ(line.left(), 16);
    EXPECT_DOUBLE_EQ(line.right(), 375 - 16);
    EXPECT_DOUBLE_EQ(line.bottom(), 24);
    EXPECT_EQ(view.bottomSeparator()->color(), colorFromHex(QStringLiteral("9b9b9b")));
}

// Builds rows and headers anew for each screen class and measures both against one table, so a
// column moved in one place and not in the other shows up.
TEST(WarrantAndMiniFutureRows, ColumnsStandOnTheSharedOffsetsOfEachScreenClass)
{
    WarrantDomainModel warrant;
    warrant.title = QStringLiteral("Alpha Call Warrant");
    warrant.categoryType = K::CategoryType::warrants;
    warrant.strikeType = K::StrikeType::call;
    warrant.exerciseDate = kNewYearsEve;
    MiniFutureDomainModel miniFuture;
    miniFuture.title = QStringLiteral("Alpha Mini Long");
    miniFuture.strikeLevel = 80;
    miniFuture.strikeType = MiniFutureDomainModel::StrikeType::long_;
    for (const ScreenClass& screen : kClasses) {
        SCOPED_TRACE(screen.name);
        // Has to come before the views, which are built under the class it sets. It also goes
        // after them, since locals are destroyed in reverse order.
        const ScreenClassScope scope(screen.scale, screen.nativeScale);
        // Checked first, so a failure here points at the shared offsets and not at a view's
        // layout.
        EXPECT_EQ(listColumnOffsets(), screen.offsets);

        WarrantsCell warrantRow;
        layOut(warrantRow, 49);
        // Binding follows the first layout, as with a reused row; expectRowPlaced() lays the row
        // out again before measuring.
        warrantRow.update(std::make_shared<WarrantsCellViewModel>(warrant));
        expectRowPlaced(&warrantRow,
                        { warrantRow.askLabel(), warrantRow.bidLabel(), warrantRow.typeLabel(),
                          warrantRow.expiryLabel(), warrantRow.strikeLabel() },
                        warrantRow.nameLabel(), warrantRow.bottomSeparator(), screen);
        // The star stands in the margin, starting at 4 where the name starts at 16.
        EXPECT_DOUBLE_EQ(Layout::frame(warrantRow.starImageView()).left(), 4);

        MiniFuturesCell miniRow;
        layOut(miniRow, 49);
        miniRow.update(std::make_shared<MiniFuturesCellViewModel>(miniFuture));
        expectRowPlaced(&miniRow,
                        { miniRow.askLabel(), miniRow.bidLabel(), miniRow.typeLabel(), miniRow.expiryLabel(),
                          miniRow.strikeLabel() },
                        miniRow.nameLabel(), miniRow.bottomSeparator(), screen);

        WarrantsColumnsHeaderView warrantTitles;
        expectTitlesPlaced(warrantTitles, screen, QStringLiteral("Strike"));
        MiniFuturesColumnsHeaderView miniTitles;
        expectTitlesPlaced(miniTitles, screen, QStringLiteral("Financing level"));
    }
}

// Counts what the header's buttons ask for.
class RecordingDelegate : public WarrantsHeaderViewModelDelegate, public MiniFuturesHeaderViewModelDelegate
{
public:
    // One method answers both base interfaces, so events from the two headers land in one list in
    // the order of the taps.
    void filtersSelected() override { events.append(QStringLiteral("select")); }
    void filtersReset() override { events.append(QStringLiteral("reset")); }
    QStringList events;
};

// Carries its own font and colour, as an attributed title does not rely on the button's.
ui::AttributedString filterText()
{
    ui::TextAttributes attributes;
    attributes.font = brandFont(15, BrandFontWeight::regular);
    attributes.color = QColor(Qt::black);
    return ui::AttributedString(QStringLiteral("Filtered by: Call, Strike price, Maturity, Traded volume"), attributes);
}

// The filter bar's state: which buttons show, their titles and frames.
void expectFilterBar(WarrantsFilterView* bar, QWidget* header, bool withText, const QString& resetTitle)
{
    // Comes first because the header has just been given a new view model, which may change what
    // is laid out.
    Layout::layoutIfNeeded(header);
    // The bar is 343 wide, 375 less 16 on either side, and keeps this frame in the case where it
    // is hidden.
    EXPECT_EQ(Layout::frame(bar), QRectF(16, 16, 375 - 32, 46));
    // Asked relative to the bar and not to the window, so the buttons' own state can be read even
    // while the bar itself is hidden, as for the top warrants.
    EXPECT_EQ(bar->filterButton()->isVisibleTo(bar), !withText);
    EXPECT_EQ(bar->currentFiltersButton()->isVisibleTo(bar), withText);
    EXPECT_EQ(bar->resetButton()->isVisibleTo(bar), withText);
    EXPECT_EQ(bar->filterButton()->currentTitle(), QStringLiteral("FILTER PRODUCTS"));
    EXPECT_EQ(bar->filterButton()->title, QStringLiteral("FILTER PRODUCTS"));
    EXPECT_EQ(bar->resetButton()->currentTitle(), resetTitle);
    // Frames are checked with and without a text, since a hidden button keeps its place. The
    // full-width button and the other two share the same area and are shown in turn.
    EXPECT_EQ(Layout::frame(bar->filterButton()), QRectF(0, 0, 375 - 32, 46));
    const QRectF reset = Layout::frame(bar->resetButton());
    // Starts at 375 - 32 - 168 = 175 and ends with the bar at 343. The current filters take what
    // is left up to a gap of 10, which is a width of 165.
    EXPECT_EQ(reset, QRectF(375 - 32 - 168, 0, 168, 46));
    EXPECT_EQ(Layout::frame(bar->currentFiltersButton()), QRectF(0, 0, reset.left() - 10, 46));
    // Without a text the title must be gone and not merely hidden, or the old filter would come
    // back when the button shows again.
    EXPECT_EQ(bar->currentFiltersButton()->attributedTitle(ui::Button::State::normal).has_value(), withText);
    EXPECT_EQ(bar->filterButton()->titleColor(ui::Button::State::normal), colorFromHex(QStringLiteral("141e55")));
    EXPECT_EQ(bar->filterButton()->font(), brandFont(15, BrandFontWeight::regular));
}

// Covers filter bar and column titles, whose visibility is set apart: the titles may show without
// the bar and the bar without the titles.
TEST(WarrantListHeaders, TheFilterBarWithAndWithoutTextAndTheColumnsOnlyWithRows)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    const struct {
        const char* name;
        bool isFilterHidden;
        bool isColumnsHidden;
        bool withText;
    } cases[] = {
        { "no filter, no rows", false, true, false },
        { "a filter with rows", false, false, true },
        { "top warrants with rows", true, false, false },
        { "no filter with rows", false, false, false },
    };
    // One header for every case: nothing of a case stays for the next.
    WarrantsHeaderView header;
    // The height leaves room for both parts: the bar from 16 to 62 and the column titles from 78
    // to 102.
    layOut(header, 102);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<WarrantsHeaderViewModel>(WarrantsHeaderItem {
            c.isFilterHidden, c.isColumnsHidden, c.withText ? std::optional(filterText()) : std::nullopt });
        // The cast picks one of the two interfaces that the recording delegate implements.
        model->delegate = std::static_pointer_cast<WarrantsHeaderViewModelDelegate>(delegate);
        header.update(model);
        EXPECT_EQ(header.filterView()->isVisibleTo(&header), !c.isFilterHidden);
        EXPECT_EQ(header.columnsHeaderView()->isVisibleTo(&header), !c.isColumnsHidden);
        expectFilterBar(header.filterView(), &header, c.withText, QStringLiteral("SHOW ALL WARRANTS"));
        // The titles keep their place at the bottom even in the case that hides them.
        EXPECT_EQ(Layout::frame(header.columnsHeaderView()), QRectF(0, 102 - 24, 375, 24));
        EXPECT_EQ(header.filterView()->currentFiltersButton()->titleLabel()->numberOfLines(), 1);
    }
}

TEST(MiniFutureListHeaders, TheFilterBarAlwaysShowsAndItsTextsTakeTwoLines)
{
    MiniFuturesHeaderView header;
    layOut(header, 102);
    // The text comes first, so the later rounds without one also show that it is cleared.
    for (const bool withText : { true, false }) {
        for (const bool columnsHidden : { true, false }) {
            SCOPED_TRACE(std::to_string(withText) + " " + std::to_string(columnsHidden));
            // The test keeps no hold on this view model, so what is checked below has to be in the
            // views by the time update() returns.
            header.update(std::make_shared<MiniFuturesHeaderViewModel>(
                MiniFuturesHeaderItem { columnsHidden, withText ? std::optional(filterText()) : std::nullopt }));
            EXPECT_TRUE(header.filterView()->isVisibleTo(&header));
            EXPECT_EQ(header.columnsHeaderView()->isVisibleTo(&header), !columnsHidden);
            expectFilterBar(header.filterView(), &header, withText, QStringLiteral("SHOW ALL MINI FUTURES"));
        }
    }
    // The reset title is too long for one line of 168 points: it takes two, as does a long text.
    WarrantsFilterView* bar = header.filterView();
    EXPECT_EQ(bar->resetButton()->title, QStringLiteral("SHOW ALL MINI FUTURES"));
    // Measured at the button's full width of 168. Together with the check for truncation it shows
    // that the whole title fits on two lines.
    EXPECT_EQ(bar->resetButton()->titleLabel()->lineCount(168), 2);
    EXPECT_FALSE(bar->resetButton()->titleLabel()->isTruncated(168));
    EXPECT_EQ(bar->currentFiltersButton()->titleLabel()->numberOfLines(), 2);
}

TEST(WarrantListHeaders, TheButtonsAskTheViewModelsDelegateAndHoldNothingWhenItIsGone)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    WarrantsHeaderView warrants;
    MiniFuturesHeaderView miniFutures;
    layOut(warrants, 102);
    layOut(miniFutures, 102);
    // The filter button shows only without a text, so this model has none, while the mini-futures
    // model has one to bring up the other two buttons. Both models stay in local variables,
    // because the header does not keep them alive.
    auto warrantsModel = std::make_shared<WarrantsHeaderViewModel>(WarrantsHeaderItem { false, false, std::nullopt });
    warrantsModel->delegate = std::static_pointer_cast<WarrantsHeaderViewModelDelegate>(delegate);
    auto miniModel = std::make_shared<MiniFuturesHeaderViewModel>(MiniFuturesHeaderItem { false, filterText() });
    miniModel->delegate = std::static_pointer_cast<MiniFuturesHeaderViewModelDelegate>(delegate);
    warrants.update(warrantsModel);
    miniFutures.update(miniModel);
    // The buttons need their final frames, since mouseClick() without a position hits the centre
    // of the widget.
    Layout::layoutIfNeeded(&warrants);
    Layout::layoutIfNeeded(&miniFutures);
    // Taps in quick succession count as taps.
    warrants.filterView()->filterButton()->setActionTimeoutDelay(0);

    QTest::mouseClick(warrants.filterView()->filterButton(), Qt::LeftButton);
    QTest::mouseClick(miniFutures.filterView()->currentFiltersButton(), Qt::LeftButton);
    QTest::mouseClick(miniFutures.filterView()->resetButton(), Qt::LeftButton);
    // Both the plain filter button and the current filters ask for a selection; the reset button
    // alone asks for a reset.
    EXPECT_EQ(delegate->events, (QStringList { "select", "select", "reset" }));

    // The header holds its view model weakly: once the storage lets it go, a tap does nothing.
    warrantsModel.reset();
    // The delegate is still alive here, so if no event comes it is because the view model is gone.
    QTest::mouseClick(warrants.filterView()->filterButton(), Qt::LeftButton);
    EXPECT_EQ(delegate->events.size(), 3);
}

} // namespace
