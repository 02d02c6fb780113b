#pragma once

#include "Platform/Widgets/LayoutConstraint.h"

#include <QMargins>
#include <QWidget>

class CategoryTypeView;
class StrikeTypeView;

namespace ui {
class Label;
}

// The root view a derivative's details page shares, as large as the screen, on white: a dark header
// band, 83 high under the top safe-area inset, with the product's name above its title and, at its
// right end, the strike badge and the category badge to its left, hidden until configured (a hidden
// badge keeps its place); below the band the page's content, which leaves room for the tab bar.
// Subviews are made on first use; both badges are made together. Without the badges the title
// spans 16 to W-16 of a band W wide; with them the strike badge (its width x 24) ends 16 before the
// band's right end, the category badge (89 x 24) ends 16 before the strike badge and the title 16
// before the category badge.
class BandedDetailsView : public QWidget
{
public:
    static constexpr qreal kBandHeight = 83;

    QWidget* containerView() const { return containerView_; }
    ui::Label* previousProductLabel();
    ui::Label* titleLabel();
    // Makes the category badge too, hidden, to its left.
    StrikeTypeView* strikeTypeView();

    // Without making them.
    CategoryTypeView* categoryTypeViewIfMade() const { return categoryTypeView_; }
    StrikeTypeView* strikeTypeViewIfMade() const { return strikeTypeView_; }

    // The band and the content are placed at the first layout, for the safe-area insets of that
    // moment.
    bool firstLayout() const { return firstLayout_; }

protected:
    // `strikeBadgeWidth`: the strike badge's width; `titleShrinksToFit`: a title too wide for its
    // room is drawn smaller.
    BandedDetailsView(qreal strikeBadgeWidth, bool titleShrinksToFit);

    // Makes the strike badge too, to its right.
    CategoryTypeView* categoryTypeView();

    // At the first layout only: places the band and `content` below it; false afterwards.
    bool placeIfNeeded(QWidget* content, const QMargins& safeAreaInsets);

private:
    void makeBadges();

    qreal strikeBadgeWidth_;
    bool titleShrinksToFit_;
    bool firstLayout_ = true;
    QWidget* containerView_;
    ui::Label* previousProductLabel_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    CategoryTypeView* categoryTypeView_ = nullptr;
    StrikeTypeView* strikeTypeView_ = nullptr;
    // The title's right end while no badge exists.
    ui::LayoutConstraint titleRight_;
};
