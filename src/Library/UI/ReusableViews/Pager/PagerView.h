#pragma once

#include "Library/UI/ReusableViews/Pager/PagerItemModel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class PagerButtonsView;
class PagerCollectionController;

namespace ui {
class CollectionView;
}

// Pages side by side under a row of title buttons (no row for a single page). A tap on a button,
// or selectPage(), selects that button at once and scrolls to its page, animated; with swiping
// on, the pages also move a page at a time under the finger and the button follows the page a
// swipe comes to rest on. canScrollToIndex may refuse a page before a button or an owner changes
// to it. The page views are borrowed: they go back to no parent when their cell is reused or
// destroyed and when the pager goes, never deleted by it. setItems() is meant to be called once,
// before the first layout pass, which fixes the row's height.
class PagerView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kButtonsHeight = 44;

    explicit PagerView(QWidget* parent = nullptr);
    ~PagerView() override;

    // Asked before a button or an owner changes the page; false refuses.
    void setCanScrollToIndex(std::function<bool(int)> canScroll) { canScrollToIndex_ = std::move(canScroll); }

    // Told the new page whenever the page that shows changes: a button, an owner or a swipe that
    // has come to rest.
    void setOnPageChanged(std::function<void(int)> handler) { onPageChanged_ = std::move(handler); }
    // The page that shows (or is being scrolled to); 0 at the start.
    int currentPage() const { return currentPage_; }

    void setSwipeEnabled(bool enabled);
    void setItems(const std::vector<PagerItemModel>& items);
    void selectPage(int index);

    // Built on first use.
    PagerButtonsView* buttonsView();
    ui::CollectionView* collectionView();
    PagerCollectionController* controller() const { return controller_.get(); }

private:
    void layoutOnce();
    void setCurrentPage(int index);

    std::unique_ptr<PagerCollectionController> controller_;
    std::function<bool(int)> canScrollToIndex_;
    std::function<void(int)> onPageChanged_;
    int currentPage_ = 0;
    bool firstLayout_ = true;
    PagerButtonsView* buttonsView_ = nullptr;
    ui::CollectionView* collectionView_ = nullptr;
};
