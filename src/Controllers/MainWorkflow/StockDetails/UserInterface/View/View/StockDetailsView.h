#pragma once

#include <QMargins>
#include <QWidget>

class MetalTypeView;
class PagerView;
class StockDetailsBarView;

namespace ui {
class Label;
}

// The product detail page's root view: a dark title strip with the product's title (and, at its
// right end over the title, a metal badge or a cryptocurrency bar), and the pager of the page's
// pages below it, between the top and bottom safe-area insets. Subviews are made on first use, so
// the badge and the bar exist only for the products that show them.
class StockDetailsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kStripHeight = 52;

    explicit StockDetailsView(QWidget* parent = nullptr);

    QWidget* containerView();
    ui::Label* titleLabel();
    MetalTypeView* metalTypeView();
    StockDetailsBarView* detailsBarView();
    PagerView* pagerView();

    MetalTypeView* metalTypeViewIfMade() const { return metalTypeView_; }
    StockDetailsBarView* detailsBarViewIfMade() const { return detailsBarView_; }

    // True at creation and after every change of the safe-area insets: the next layout makes the
    // strip's and the pager's constraints again, for these insets.
    bool firstLayout() const { return firstLayout_; }
    void setFirstLayout(bool firstLayout) { firstLayout_ = firstLayout; }
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    bool firstLayout_ = true;
    QWidget* containerView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    MetalTypeView* metalTypeView_ = nullptr;
    StockDetailsBarView* detailsBarView_ = nullptr;
    PagerView* pagerView_ = nullptr;
};
