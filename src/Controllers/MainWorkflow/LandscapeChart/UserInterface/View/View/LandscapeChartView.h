#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/UI/ReusableViews/Chart/ChartViewDelegate.h"

#include "Platform/Widgets/LayoutConstraint.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

class ChartView;
class LandscapeChartViewDelegate;
class ProgressButton;

// The full-screen chart's root view: on white, the chart (large labels, tabs over its right half,
// no expand button) over the whole safe area, and above it, at the top left, the back button with
// the product's title in capitals.
class LandscapeChartView : public QWidget, public ChartViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kBackButtonHeight = 44;
    static constexpr qreal kBackButtonExtraWidth = 48;

    explicit LandscapeChartView(QWidget* parent = nullptr);

    // The view controller, held weakly.
    void setDelegate(LandscapeChartViewDelegate* delegate, QObject* guard);

    // Another period than the selected tab selects it, which asks for its series through the tab
    // event; the selected one asks for it directly. Either way one request.
    void setPeriod(K::Chart::Period period);
    K::Chart::Period period() const;
    // The title upper-cased on the back button, which is as wide as the title plus 48 points.
    void setTitle(const QString& title);
    void updateChart(const ChartDataDomainModel& series);

    ChartView* chartView();
    ProgressButton* backButton();

    // Makes the constraints once, on the first call, inside the safe-area insets measured then.
    void makeConstraintsIfNeeded(const QMargins& safeArea);

    // ChartViewDelegate
    void didSelectPeriod(K::Chart::Period period) override;
    void didTapExpand() override { }

private:
    qreal backButtonWidth() const;
    LandscapeChartViewDelegate* delegate() const { return guard_ ? delegate_ : nullptr; }

    LandscapeChartViewDelegate* delegate_ = nullptr;
    QPointer<QObject> guard_;
    ChartView* chartView_ = nullptr;
    ProgressButton* backButton_ = nullptr;
    QString title_;
    bool firstLayout_ = true;
    std::optional<ui::LayoutConstraint> backButtonWidth_;
};
