#pragma once

#include "Platform/Widgets/LayoutConstraint.h"

#include <QMargins>
#include <QWidget>

class CategoryTypeView;
class ParametersView;
class StrikeTypeView;

namespace ui {
class Label;
}

// The mini-future details page's root view: a dark header band, 83 high under the top safe-area
// inset, with the product's name above its title and the long/short badge at its right end; below
// it the grid, which leaves room for the tab bar. Subviews are made on first use: the labels when
// the record arrives, the badges when the first strike type is shown. Without the badges the title
// spans 16 to W-16 of a band W wide; with them the strike badge (46 x 24) spans W-62 to W-16, the
// category badge (89 x 24, always hidden here) W-167 to W-78 and the title 16 to W-183.
class MiniFutureDetailsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kBandHeight = 83;

    MiniFutureDetailsView();

    QWidget* containerView() const { return containerView_; }
    ui::Label* previousProductLabel();
    ui::Label* titleLabel();
    // Makes the category badge too, hidden, to its left.
    StrikeTypeView* strikeTypeView();
    ParametersView* parametersView();

    // Without making them.
    CategoryTypeView* categoryTypeViewIfMade() const { return categoryTypeView_; }
    StrikeTypeView* strikeTypeViewIfMade() const { return strikeTypeView_; }

    // Places the band and the grid at the first layout, for the safe-area insets of that moment.
    bool firstLayout() const { return firstLayout_; }
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    CategoryTypeView* categoryTypeView();

    bool firstLayout_ = true;
    QWidget* containerView_ = nullptr;
    ui::Label* previousProductLabel_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    CategoryTypeView* categoryTypeView_ = nullptr;
    StrikeTypeView* strikeTypeView_ = nullptr;
    ParametersView* parametersView_ = nullptr;
    // The title's right end while no badge exists.
    ui::LayoutConstraint titleRight_;
};
