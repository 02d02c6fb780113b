#pragma once

#include "PairHeaderViewModel.h"

#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"
#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class CollectionView;
class Label;
} // namespace ui

// The header of a page of pairs: the three currency tabs, a strip that does not scroll, over the
// latest price time. A tap on another tab marks it at once and runs the model's action; the
// selected tab otherwise follows the model.
class PairHeaderView : public ui::TableViewHeaderFooterView,
                       public ui::CollectionViewDataSource,
                       public ui::CollectionViewDelegate
{
public:
    explicit PairHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<PairHeaderViewModel>& viewModel);

    ui::CollectionView* tabsCollectionView() const { return tabsCollectionView_; }
    ui::Label* dateLabel() const { return dateLabel_; }
    K::Pairs::Currency selectedTab() const { return selectedTab_; }

    // CollectionViewDataSource
    int numberOfItems(ui::CollectionView& view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    // CollectionViewDelegate
    void didSelectItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;

private:
    const std::vector<K::Pairs::Currency> tabs_ { K::Pairs::Currency::chf, K::Pairs::Currency::usd,
                                                  K::Pairs::Currency::eur };
    K::Pairs::Currency selectedTab_ = K::Pairs::Currency::chf;
    std::function<void(K::Pairs::Currency)> currencyChange_;
    ui::CollectionView* tabsCollectionView_;
    ui::Label* dateLabel_;
};
