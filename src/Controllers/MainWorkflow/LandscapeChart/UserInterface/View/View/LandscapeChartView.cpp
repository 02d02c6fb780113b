/*
 * Lays the back button over the chart and turns tab selections and button taps into delegate
 * calls. The chart and the button are created on first use, which the constructor forces, so both
 * exist before the title, the period or the constraints are set. Title and layout may come in
 * either order: whichever is later applies the button's width.
 */
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartView.h"

#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartViewDelegate.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/UI/ReusableViews/Chart/PerformanceChartData.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

#include <QFontMetricsF>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const char* const kTitleColor = "#141e55";
constexpr qreal kBackButtonTop = 8;

} // namespace

LandscapeChartView::LandscapeChartView(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    chartView();
    backButton();
    // Keeps the button above the chart, which covers the same corner and would otherwise be able
    // to hide it.
    backButton_->raise();
}

void LandscapeChartView::setDelegate(LandscapeChartViewDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    guard_ = guard;
}

ChartView* LandscapeChartView::chartView()
{
    if (!chartView_) {
        chartView_ = new ChartView(ChartView::ViewType::fullScreenLandscapeOnly, this);
        chartView_->setDelegate(this);
    }
    return chartView_;
}

ProgressButton* LandscapeChartView::backButton()
{
    if (!backButton_) {
        backButton_ = new ProgressButton(this);
        const QColor tint = colorFromHex(QString::fromLatin1(kTitleColor));
        backButton_->setImage(
            ui::SvgImage::pixmap(QStringLiteral("backSmall"), QSize(11, 24), tint, devicePixelRatioF()));
        backButton_->setFont(brandFont(16, BrandFontWeight::regular));
        backButton_->setTitleColor(tint);
        backButton_->setTitleAlignment(Qt::AlignLeft);
        backButton_->setContentInsets(QMargins(16, 0, 0, 0));
        // The action holds the view weakly and asks for the delegate at tap time, so a tap does
        // nothing once the view or the delegate's guard is gone.
        QPointer<LandscapeChartView> self(this);
        backButton_->setActionBlock([self] {
            if (self) {
                if (LandscapeChartViewDelegate* delegate = self->delegate()) {
                    delegate->didTapBack();
                }
            }
        });
    }
    return backButton_;
}

qreal LandscapeChartView::backButtonWidth() const
{
    if (title_.isEmpty()) {
        return kBackButtonExtraWidth;
    }
    // Measured with the same font that backButton() sets; change both together, or the width no
    // longer fits the title. A title 120 points wide gives 120 + 48 = 168, an empty one 48.
    return QFontMetricsF(brandFont(16, BrandFontWeight::regular)).horizontalAdvance(title_) + kBackButtonExtraWidth;
}

void LandscapeChartView::makeConstraintsIfNeeded(const QMargins& safeArea)
{
    // The controller calls this at each layout pass; without the flag each pass would add another
    // set of constraints.
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::pinEdges(chartView(), this, QMarginsF(safeArea));
    Layout::equal(backButton(), A::left, this, A::left, safeArea.left());
    // With a top inset of 20 the button starts at 20 + 8 = 28 and, being 44 high, ends at 72.
    Layout::equal(backButton(), A::top, this, A::top, safeArea.top() + kBackButtonTop);
    Layout::equal(backButton(), A::height, kBackButtonHeight);
    backButtonWidth_ = Layout::equal(backButton(), A::width, backButtonWidth());
}

void LandscapeChartView::setPeriod(K::Chart::Period period)
{
    if (period != chartView()->selectedTab()) {
        chartView()->selectTab(period);
        // The chart sends no tab event for a tab that is already selected, so the other branch
        // calls the delegate itself; otherwise a screen opened on that tab would request no
        // series.
        chartView()->setSelectedTab(period);
    } else if (LandscapeChartViewDelegate* delegate = this->delegate()) {
        delegate->didSelectPeriod(period);
    }
}

K::Chart::Period LandscapeChartView::period() const
{
    // Reads the field because the creating accessor is not const; the constructor has already set
    // it.
    return chartView_->selectedTab();
}

void LandscapeChartView::setTitle(const QString& title)
{
    title_ = title.toUpper();
    backButton()->setTitle(title_);
    // Empty until the constraints are made; a title set earlier is measured then from title_.
    if (backButtonWidth_) {
        backButtonWidth_->setConstant(backButtonWidth());
    }
}

void LandscapeChartView::updateChart(const ChartDataDomainModel& series)
{
    chartView()->update(performanceChartData(series), series.interval, int(series.precision));
}

void LandscapeChartView::didSelectPeriod(K::Chart::Period period)
{
    if (LandscapeChartViewDelegate* delegate = this->delegate()) {
        delegate->didSelectPeriod(period);
    }
}
