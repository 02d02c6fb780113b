/*
 * Shows a chart view model's series with its period tabs and passes taps on to the view model's
 * delegate. The cell holds the view model weakly, while the view model points back with a plain
 * pointer, which the cell must set and clear itself. A tab tap starts the loading animation and
 * travels to the delegate; the next bind ends the animation and draws the series if it has
 * changed.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCell.h"

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModelDelegate.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Layout.h"

#include <iterator>

using ui::Layout;
using A = ui::LayoutAttribute;

ChartCell::ChartCell(QWidget* parent)
    : TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
    // Both subviews are created up front, the chart first, so the indicator starts out above it.
    chartView();
    activityIndicator();
}

ChartCell::~ChartCell()
{
    // Another cell may have bound the same view model since; its pointer must stay, so only this
    // cell's own is cleared.
    if (auto viewModel = viewModel_.lock(); viewModel && viewModel->updateDelegate == this) {
        viewModel->updateDelegate = nullptr;
    }
}

ChartView* ChartCell::chartView()
{
    if (!chartView_) {
        chartView_ = new ChartView(ChartView::ViewType::details, contentView());
        chartView_->setAutoFillBackground(true);
        QPalette colors = chartView_->palette();
        colors.setColor(QPalette::Window, Qt::white);
        chartView_->setPalette(colors);
        chartView_->setDelegate(this);
        Layout::pinEdges(chartView_, contentView());
    }
    return chartView_;
}

ActivityIndicatorView* ChartCell::activityIndicator()
{
    if (!activityIndicator_) {
        activityIndicator_ = new ActivityIndicatorView(contentView());
        Layout::equal(activityIndicator_, A::centerX, contentView(), A::centerX);
        Layout::equal(activityIndicator_, A::centerY, contentView(), A::centerY);
        activityIndicator_->hide();
    }
    return activityIndicator_;
}

void ChartCell::showLoading(bool show)
{
    if (show) {
        activityIndicator()->show();
        // Keeps the animation above the chart, which fills the same content view.
        activityIndicator()->raise();
        activityIndicator()->play();
    } else {
        activityIndicator()->stop();
        activityIndicator()->hide();
    }
}

void ChartCell::update(const std::shared_ptr<ChartCellViewModel>& viewModel)
{
    const std::shared_ptr<ChartCellViewModel> previous = viewModel_.lock();
    // Any bind that follows a living view model stops the animation, even a bind of the same one
    // with an unchanged series. That is how a failed load ends it.
    showLoading(!previous);
    // The old view model must not keep a pointer to a cell that now shows another one.
    if (previous && previous != viewModel && previous->updateDelegate == this) {
        previous->updateDelegate = nullptr;
    }
    viewModel_ = viewModel;
    if (!viewModel) {
        return;
    }
    viewModel->updateDelegate = this;

    // A first bind draws revision 0. After one setItem the revision is 1, so the next bind draws
    // again; a further bind at revision 1 skips the drawing. The stored pointer is only compared,
    // never dereferenced.
    if (drawnViewModel_ != viewModel.get() || drawnRevision_ != viewModel->revision() || seriesDrawn_ == 0) {
        chartView()->update(viewModel->chartData(), viewModel->item.interval, int(viewModel->item.precision));
        drawnViewModel_ = viewModel.get();
        drawnRevision_ = viewModel->revision();
        ++seriesDrawn_;
    }

    // Without a product, all periods are offered.
    std::vector<K::Chart::Period> tabs = viewModel->moduleType
        ? viewModel->moduleType->tabs()
        : std::vector<K::Chart::Period>(std::begin(K::Chart::allPeriods), std::end(K::Chart::allPeriods));
    // The tabs are reloaded only when the list differs, so ordinary binds leave them alone.
    if (tabs != chartView()->tabs()) {
        chartView()->setTabs(std::move(tabs));
        chartView()->tabsCollectionView()->reloadData();
    }
}

void ChartCell::selectPeriod(K::Chart::Period period)
{
    // Selecting comes before marking: selectTab reports a period other than the selected one,
    // which it could not tell apart if the tab were marked already.
    chartView()->selectTab(period);
    chartView()->setSelectedTab(period);
}

void ChartCell::didSelectPeriod(K::Chart::Period period)
{
    // Started before the delegate is told, so that a bind made during that call can still stop it.
    showLoading(true);
    if (auto viewModel = viewModel_.lock()) {
        if (auto delegate = viewModel->delegate.lock()) {
            delegate->didSelectPeriod(period);
        }
    }
}

void ChartCell::didTapExpand()
{
    if (auto viewModel = viewModel_.lock()) {
        if (auto delegate = viewModel->delegate.lock()) {
            delegate->didTapExpand();
        }
    }
}
