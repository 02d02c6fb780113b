#pragma once

#include "Library/Constants/Chart.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"
#include "Platform/Widgets/CollectionViewFlowLayout.h"
#include "Platform/Widgets/LayoutConstraint.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <vector>

class ChartPlot;
class ChartViewDelegate;
class ChartXAxisRenderer;
class DateFormatter;
class ProgressButton;
class QCustomPlot;
class TimeAxisFormatter;
struct LineChartData;

namespace ui {
class CollectionView;
class Label;
} // namespace ui

// A product's performance chart: a strip of period tabs along the top, a line chart of one
// series below it, a "No data" text that covers the chart while the series has no points, and,
// in the detail-page variant, an expand button at the chart's top right.
//
// The chart itself comes from the chart library, loaded with the first chart view
// (ChartPlotLibrary); should it fail to load, an empty white area stands in its place.
//
// The owner offers its periods (setTabs(), then reloads tabsCollectionView()), records the chosen
// period after every selectTab() (the tab strip's own taps do so themselves), and hands each new
// series to update(). A tap on another tab tells the delegate while selectedTab() still holds
// the previous period; the strip shows the new choice on its next reload, posted to the event
// loop. The constraints are made by the first layout pass; the tabs share the strip's width in
// whole points, and the full-screen strip stays on the right half as the view's width changes
// (the window turning).
class ChartView : public QWidget, private ui::CollectionViewDataSource, private ui::CollectionViewDelegate
{
    Q_OBJECT

public:
    enum class ViewType {
        details = 0,                 // full-width tabs, small labels, expand button
        fullScreenLandscapeOnly = 1, // tabs over the right half, large labels, no expand button
    };

    static constexpr qreal kTabsHeight = 44;

    explicit ChartView(ViewType type, QWidget* parent = nullptr);
    ~ChartView() override;

    // Held weakly: a delegate that is a QObject is forgotten when it is destroyed; any other
    // must outlive the view or be reset first.
    ChartViewDelegate* delegate() const;
    void setDelegate(ChartViewDelegate* delegate);

    ViewType type() const { return type_; }
    const std::vector<K::Chart::Period>& tabs() const { return tabs_; }
    void setTabs(std::vector<K::Chart::Period> tabs);
    K::Chart::Period selectedTab() const { return selectedTab_; }
    void setSelectedTab(K::Chart::Period period) { selectedTab_ = period; }
    // Whether the last series handed to update() had no points.
    bool emptyData() const { return emptyData_; }

    // Another period than selectedTab(): the time labels switch to that period's format
    // ("HH:mm" for intraday, "MMM d" otherwise), a reload of the tabs is posted, and the delegate
    // is told. The same period does nothing.
    void selectTab(K::Chart::Period period);

    // Shows a series: the value labels with `precision` decimals, a time label every `interval`
    // seconds from the first time in view, the chart or (no points) the placeholder in front.
    void update(const LineChartData& series, qint64 interval, int precision);
    using QWidget::update;

    ui::CollectionView* tabsCollectionView() const { return tabsCollectionView_; }
    ui::Label* placeholderLabel() const { return placeholderLabel_; }
    // The chart's widget, and the plotting library's object for it (nothing when the library
    // could not be loaded).
    QWidget* chartWidget() const { return chartWidget_; }
    QCustomPlot* chartView() const;
    ProgressButton* expandButton() const { return expandButton_; }
    // Installed on the chart's time axis by the first update.
    ChartXAxisRenderer* chartXAxisRenderer() const { return chartXAxisRenderer_.data(); }
    // The date format of the time labels now.
    const DateFormatter* timeAxisDateFormatter() const { return timeAxisDateFormatter_; }

private:
    void setupViews();
    void setupTabsCollectionView();
    void setupPlaceholderLabel();
    void setupChartView();
    void setupExpandButton();
    void setValuePrecision(int precision);
    void layoutOnce();
    // The left edge of the tab strip for the view's width.
    qreal tabsLeft() const;
    ui::CollectionViewFlowLayout tabsLayout() const;
    void scheduleTabsReload();
    qreal tabFontSize() const;

    int numberOfItems(ui::CollectionView& view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    void didSelectItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;

    ChartViewDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
    bool delegateIsObject_ = false;
    ui::Label* placeholderLabel_ = nullptr;
    ChartPlot* chartPlot_ = nullptr;
    QWidget* chartWidget_ = nullptr;
    ui::CollectionView* tabsCollectionView_ = nullptr;
    ui::LayoutConstraint tabsLeft_;
    ProgressButton* expandButton_ = nullptr;
    std::vector<K::Chart::Period> tabs_;
    K::Chart::Period selectedTab_ = K::Chart::Period::intraday;
    QSharedPointer<ChartXAxisRenderer> chartXAxisRenderer_;
    // The time axis's labels until the renderer is installed.
    QSharedPointer<TimeAxisFormatter> timeAxisFormatter_;
    const DateFormatter* timeAxisDateFormatter_ = nullptr;
    ViewType type_;
    bool firstLayout_ = true;
    bool emptyData_ = false;
    bool tabsReloadPending_ = false;
};
