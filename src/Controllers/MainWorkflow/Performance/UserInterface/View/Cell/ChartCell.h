#pragma once

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModel.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartUpdateDelegate.h"
#include "Library/UI/ReusableViews/Chart/ChartViewDelegate.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>
#include <vector>

class ActivityIndicatorView;
class ChartView;

// The chart row of the performance page: the chart with its period tabs over the whole cell and,
// in its middle, the loading animation. The animation runs from the first bind and from a tab tap
// until the next bind. A bind draws the series only when it is not the one drawn already.
class ChartCell : public ui::TableViewCell, public ChartViewDelegate, public ChartUpdateDelegate
{
public:
    static constexpr qreal kHeight = 196;

    explicit ChartCell(QWidget* parent = nullptr);
    ~ChartCell() override;

    // ChartUpdateDelegate
    std::shared_ptr<ChartCellViewModel> chartViewModel() const override { return viewModel_.lock(); }
    void update(const std::shared_ptr<ChartCellViewModel>& viewModel) override;
    void selectPeriod(K::Chart::Period period) override;

    ChartView* chartView();
    ActivityIndicatorView* activityIndicator();
    // How many series the chart has been handed (a bind of an unchanged series adds none).
    int seriesDrawn() const { return seriesDrawn_; }

    // ChartViewDelegate
    void didSelectPeriod(K::Chart::Period period) override;
    void didTapExpand() override;

private:
    void showLoading(bool show);

    std::weak_ptr<ChartCellViewModel> viewModel_;
    ChartView* chartView_ = nullptr;
    ActivityIndicatorView* activityIndicator_ = nullptr;
    // What the chart shows: the view model and its series' revision.
    const ChartCellViewModel* drawnViewModel_ = nullptr;
    quint64 drawnRevision_ = 0;
    int seriesDrawn_ = 0;
};
