/*
 * Shows a price chart under a strip of period tabs, with a placeholder for an empty series and an
 * expand button in the details form. Construction builds the views, and the first layout pass ties
 * them together. A tapped tab switches the time formatters at once and tells the delegate; the
 * matching data comes back through update(), which brings chart or placeholder to the front and
 * plots the series. The chart itself comes from a library loaded at run time, so chartPlot_ may be
 * null and is checked wherever the view can be reached without it.
 */
#include "Library/UI/ReusableViews/Chart/ChartView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/ReusableViews/Chart/ChartPlotLibrary.h"
#include "Library/UI/ReusableViews/Chart/ChartTabCell.h"
#include "Library/UI/ReusableViews/Chart/ChartViewDelegate.h"
#include "Library/UI/ReusableViews/Chart/ChartXAxisRenderer.h"
#include "Library/UI/ReusableViews/Chart/LineChartData.h"
#include "Library/UI/ReusableViews/Chart/ValueFormatter.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/StringTable.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Plot/ChartPlot.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <algorithm>
#include <iterator>

namespace {

using A = ui::LayoutAttribute;
using ui::Layout;

const char* const kPlaceholderKey = "placeholder.empty.performance.title";
const char* const kPlaceholderDefault = "No data";
const char* const kAxisLabelColor = "#999999";
const char* const kPlaceholderColor = "#9b9b9b";
const char* const kExpandIcon = "expandButtonIcon";

constexpr qreal kChartLeftInset = 20;
constexpr qreal kChartRightInset = 4;
constexpr qreal kChartBottomInset = 24;
// The chart reaches 2 points up into the tab strip.
constexpr qreal kChartOverlap = 2;
constexpr int kMinimumOffset = 16;
constexpr int kExtraRightOffset = 20;
constexpr qreal kExpandButtonSize = 44;
constexpr qreal kExpandButtonRaise = 12;
constexpr qreal kExpandButtonRightInset = 8;

// Intraday labels show hours and minutes, those of the other periods month and day. The pointers
// lead into the shared formatters, so callers do not own them.
const DateFormatter* formatterFor(K::Chart::Period period)
{
    const DateFormatters& formatters = DateFormatters::shared();
    return period == K::Chart::Period::intraday ? &formatters.hourMinute : &formatters.monthDay;
}

} // namespace

ChartView::ChartView(ViewType type, QWidget* parent)
    : QWidget(parent)
    , tabs_(std::begin(K::Chart::allPeriods), std::end(K::Chart::allPeriods))
    , type_(type)
{
    // Has to come last: the setup reads tabs_ for the strip's layout and type_ for the label size
    // and the button.
    setupViews();
}

ChartView::~ChartView()
{
    // The strip may still paint or lay out while Qt deletes the children.
    tabsCollectionView_->setDataSource(nullptr);
    tabsCollectionView_->setDelegate(nullptr);
}

ChartViewDelegate* ChartView::delegate() const
{
    // A delegate that was a QObject when it was set and whose tracked pointer is now null has been
    // destroyed, so delegate_ must not be used any more. One that is not a QObject cannot be
    // tracked: it has to outlive the view or be replaced by null.
    if (delegateIsObject_ && !delegateObject_) {
        return nullptr;
    }
    return delegate_;
}

void ChartView::setDelegate(ChartViewDelegate* delegate)
{
    delegate_ = delegate;
    // The delegate interface need not derive from QObject, so the cast asks the actual object. A
    // null delegate gives null here too, which leaves delegate() returning null.
    auto* object = dynamic_cast<QObject*>(delegate);
    delegateObject_ = object;
    delegateIsObject_ = object != nullptr;
}

qreal ChartView::tabFontSize() const
{
    return type_ == ViewType::details ? 14 : 16;
}

// ---- building ----

void ChartView::setupViews()
{
    setupTabsCollectionView();
    setupPlaceholderLabel();
    setupChartView();
    setupExpandButton();
    // The constraints wait for the first layout pass because the full-screen strip's left edge
    // depends on the view's width.
    Layout::setFirstLayoutHook(this, [this] { layoutOnce(); });
}

void ChartView::setTabs(std::vector<K::Chart::Period> tabs)
{
    tabs_ = std::move(tabs);
    // The flow layout holds the number of tabs per line, so a new list needs a new layout.
    tabsCollectionView_->setLayout(tabsLayout());
}

ui::CollectionViewFlowLayout ChartView::tabsLayout() const
{
    // One line of tabs sharing the strip.
    ui::CollectionViewFlowLayout flow;
    flow.minimumLineSpacing = 0;
    flow.minimumInteritemSpacing = 0;
    flow.itemSize = QSizeF(0, kTabsHeight);
    // An empty tab list still gives one item per line, never zero.
    flow.itemsPerLine = std::max(1, int(tabs_.size()));
    return flow;
}

void ChartView::setupTabsCollectionView()
{
    tabsCollectionView_ = new ui::CollectionView(tabsLayout(), this);
    tabsCollectionView_->setScrollEnabled(false);
    tabsCollectionView_->setDataSource(this);
    tabsCollectionView_->setDelegate(this);
    tabsCollectionView_->setBackgroundColor(Qt::white);
    tabsCollectionView_->registerCell(ChartTabCell::reuseIdentifier(), [] { return new ChartTabCell; });
    // The reload asks this view for its cells, so data source and cell factory have to be in place
    // by now.
    tabsCollectionView_->reloadData();
}

void ChartView::setupPlaceholderLabel()
{
    placeholderLabel_ = new ui::Label(this);
    ui::ViewLook::of(placeholderLabel_)->setBackgroundColor(Qt::white);
    placeholderLabel_->setText(StringTable::localizable().localized(QString::fromLatin1(kPlaceholderKey),
                                                                    QString::fromLatin1(kPlaceholderDefault)));
    placeholderLabel_->setFont(brandFont(15, BrandFontWeight::light));
    placeholderLabel_->setTextColor(colorFromHex(QString::fromLatin1(kPlaceholderColor)));
    placeholderLabel_->setAlignment(Qt::AlignCenter);
}

void ChartView::setupChartView()
{
    timeAxisDateFormatter_ = formatterFor(K::Chart::Period::intraday);
    timeAxisFormatter_ = QSharedPointer<TimeAxisFormatter>::create(timeAxisDateFormatter_);
    chartXAxisRenderer_ = QSharedPointer<ChartXAxisRenderer>::create(timeAxisDateFormatter_);

    chartPlot_ = ChartPlotLibrary::create(this);
    if (!chartPlot_) {
        // Without the library a plain white widget takes the chart's place, so the layout and the
        // expand button have something to attach to. The rest of the setup needs the plot and is
        // skipped.
        chartWidget_ = new QWidget(this);
        ui::ViewLook::of(chartWidget_)->setBackgroundColor(Qt::white);
        return;
    }
    chartWidget_ = chartPlot_->widget();
    const qreal labelSize = type_ == ViewType::details ? 10 : 16;
    chartPlot_->setAxisLabels(brandFont(labelSize, BrandFontWeight::light),
                              colorFromHex(QString::fromLatin1(kAxisLabelColor)));
    setValuePrecision(0);
    // The label function holds its own reference to the formatter instead of the view, so it stays
    // valid for as long as the plot keeps it. selectTab() changes the formatter inside the same
    // object, so nothing has to be registered again.
    QSharedPointer<TimeAxisFormatter> formatter = timeAxisFormatter_;
    chartPlot_->setTimeLabels([formatter](double position) { return formatter->text(position); }, {});
}

void ChartView::setValuePrecision(int precision)
{
    // Requires chartPlot_: both callers return earlier when there is none. The formatter is stored
    // in the function, so each change of precision installs a new one.
    chartPlot_->setValueLabels([formatter = ValueFormatter(precision)](double value) { return formatter.text(value); });
}

void ChartView::setupExpandButton()
{
    // A child of the chart: the top 12 points, above the chart, are clipped away, so the icon is
    // drawn in the lower part of its 44-point square.
    expandButton_ = new ProgressButton(chartWidget_);
    // The button is built for both view types, because layoutOnce() constrains it in either case,
    // and is merely hidden outside the details form.
    expandButton_->setVisible(type_ == ViewType::details);
    expandButton_->setImage(ui::SvgImage::pixmap(QString::fromLatin1(kExpandIcon),
                                                 QSize(int(kExpandButtonSize), int(kExpandButtonSize)), std::nullopt,
                                                 devicePixelRatioF()));
    // The guarded pointer turns null with the view, so an action that runs late does nothing. The
    // delegate is looked up at the tap, so one set after construction is the one told.
    QPointer<ChartView> self(this);
    expandButton_->setActionBlock([self] {
        if (self) {
            if (ChartViewDelegate* delegate = self->delegate()) {
                delegate->didTapExpand();
            }
        }
    });
}

// ---- layout ----

void ChartView::layoutOnce()
{
    // A second run would add every constraint again.
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(tabsCollectionView_, A::top, this, A::top);
    Layout::equal(tabsCollectionView_, A::right, this, A::right);
    // Kept in a member so that the hook below can move the strip when the view's width changes.
    tabsLeft_ = Layout::equal(tabsCollectionView_, A::left, this, A::left, tabsLeft());
    Layout::equal(tabsCollectionView_, A::height, kTabsHeight);
    if (type_ == ViewType::fullScreenLandscapeOnly) {
        // Half the width has to be worked out anew in every layout pass: a view 800 wide starts
        // its strip at 400, and one resized to 600 at 300. The details strip starts at 0 whatever
        // the width.
        Layout::setLayoutHook(this, [this] { tabsLeft_.setConstant(tabsLeft()); });
    }

    Layout::equal(placeholderLabel_, A::top, tabsCollectionView_, A::bottom);
    Layout::equal(chartWidget_, A::top, tabsCollectionView_, A::bottom, -kChartOverlap);
    // Placeholder and chart take the same place, apart from the chart's 2 points of overlap at the
    // top, and update() chooses between them by raising one.
    for (QWidget* view : { static_cast<QWidget*>(placeholderLabel_), chartWidget_ }) {
        Layout::equal(view, A::left, this, A::left, kChartLeftInset);
        Layout::equal(view, A::right, this, A::right, -kChartRightInset);
        Layout::equal(view, A::bottom, this, A::bottom, -kChartBottomInset);
    }

    // The plot keeps 16 points round it, and 20 more at the right.
    if (chartPlot_) {
        // The right margin comes to 16 + 20 = 36, the other three to 16.
        chartPlot_->setMinimumMargins(
            QMargins(kMinimumOffset, kMinimumOffset, kMinimumOffset + kExtraRightOffset, kMinimumOffset));
    }

    Layout::equal(expandButton_, A::width, kExpandButtonSize);
    Layout::equal(expandButton_, A::height, kExpandButtonSize);
    // With its top 12 above the chart and a height of 44, the button reaches 32 down into the
    // chart. Its right edge is 8 in from the view's and the chart's is 4 in, so it ends 4 inside
    // the chart.
    Layout::equal(expandButton_, A::top, chartWidget_, A::top, -kExpandButtonRaise);
    Layout::equal(expandButton_, A::right, this, A::right, -kExpandButtonRightInset);
}

qreal ChartView::tabsLeft() const
{
    // The full-screen strip covers the right half.
    return type_ == ViewType::details ? 0 : Layout::frame(this).width() / 2;
}

// ---- tabs ----

void ChartView::selectTab(K::Chart::Period period)
{
    // A tap on the chosen tab changes nothing and does not reach the delegate. The new period is
    // not stored here: didSelectItem() does that after this returns, so selectedTab_ still names
    // the previous tab while the delegate is being told.
    if (period == selectedTab_) {
        return;
    }
    timeAxisDateFormatter_ = formatterFor(period);
    timeAxisFormatter_->setFormatter(timeAxisDateFormatter_);
    chartXAxisRenderer_->setFormatter(timeAxisDateFormatter_);
    // The reload has to be a queued one: the cells compare their period with selectedTab_, and an
    // immediate reload would still outline the old tab.
    scheduleTabsReload();
    if (ChartViewDelegate* delegate = this->delegate()) {
        delegate->didSelectPeriod(period);
    }
}

void ChartView::scheduleTabsReload()
{
    // Several requests before the event loop runs again end in one reload.
    if (tabsReloadPending_) {
        return;
    }
    tabsReloadPending_ = true;
    // With the view as its context, Qt drops the queued call if the view is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the reload, so that a request made while it runs is queued and not
            // lost.
            tabsReloadPending_ = false;
            tabsCollectionView_->reloadData();
        },
        Qt::QueuedConnection);
}

int ChartView::numberOfItems(ui::CollectionView&, int)
{
    return int(tabs_.size());
}

ui::CollectionViewCell* ChartView::cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath)
{
    auto* cell = qobject_cast<ChartTabCell*>(view.dequeueReusableCell(ChartTabCell::reuseIdentifier()));
    // A row outside the list, such as one from before setTabs() shortened it, leaves the cell
    // unfilled.
    if (cell && indexPath.row >= 0 && indexPath.row < int(tabs_.size())) {
        const K::Chart::Period period = tabs_[std::size_t(indexPath.row)];
        cell->update(std::make_shared<ChartTabCellViewModel>(
            ChartTabCellItem { period, period == selectedTab_, tabFontSize() }));
    }
    return cell;
}

void ChartView::didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= int(tabs_.size())) {
        return;
    }
    const K::Chart::Period period = tabs_[std::size_t(indexPath.row)];
    selectTab(period);
    // Stored after selectTab(), which compares against the old value; set any earlier, every tap
    // would look like one on the chosen tab and be ignored.
    selectedTab_ = period;
}

// ---- data ----

void ChartView::update(const LineChartData& series, qint64 interval, int precision)
{
    emptyData_ = series.entries.empty();
    // Raising is enough to switch, since both views stay visible. The expand button is a child of
    // the chart, so it goes beneath the placeholder with it.
    if (emptyData_) {
        placeholderLabel_->raise();
    } else {
        chartWidget_->raise();
    }
    // Without the plot the choice of the front view still applies, but there is nothing to draw
    // on.
    if (!chartPlot_) {
        return;
    }
    setValuePrecision(precision);

    ChartPlot::Series plotted;
    plotted.name = series.label;
    plotted.keys.reserve(qsizetype(series.entries.size()));
    plotted.values.reserve(qsizetype(series.entries.size()));
    // A point's x becomes the key on the time axis and its y the value; the two lists stay
    // parallel, in the order of the entries.
    for (const QPointF& entry : series.entries) {
        plotted.keys.append(entry.x());
        plotted.values.append(entry.y());
    }
    plotted.pen = QPen(series.lineColor);
    if (series.drawFilled) {
        QColor fill = series.fillColor;
        // QColor takes an alpha from 0 to 1, so a fillAlpha of 1.5 counts as 1 and one of -0.2 as
        // 0. The alpha replaces whatever the fill colour carried.
        fill.setAlphaF(float(std::clamp(series.fillAlpha, 0.0, 1.0)));
        plotted.brush = fill;
    }

    // From the first update on, the time labels stand at the renderer's positions.
    chartXAxisRenderer_->setInterval(interval);
    // As with the first formatter, the functions share ownership of the renderer and do not refer
    // to the view. They are installed before the series is shown, so it is drawn with the new
    // interval's labels.
    QSharedPointer<ChartXAxisRenderer> renderer = chartXAxisRenderer_;
    chartPlot_->setTimeLabels(
        [renderer](double position) { return renderer->text(position); },
        [renderer](double lower, double upper) { return renderer->computeAxisValues(lower, upper); });
    chartPlot_->showSeries(plotted);
}

QCustomPlot* ChartView::chartView() const
{
    // Null when the chart library could not be loaded, so callers have to check.
    return chartPlot_ ? chartPlot_->plot() : nullptr;
}
