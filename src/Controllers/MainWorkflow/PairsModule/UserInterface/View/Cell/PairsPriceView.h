#pragma once

#include "PairsPriceViewModel.h"

#include "Platform/Widgets/LayoutConstraint.h"

#include <QWidget>

namespace ui {
class Label;
}

// The price pill of a pair row, centred, with the bar of a rise to its left and the bar of a fall
// to its right, each over its percentage. The largest change of the list fills the room between
// the pill and the view's edge; smaller ones are proportionally shorter and start at the pill.
// The bars follow the view's laid-out width.
class PairsPriceView : public QWidget
{
public:
    static constexpr qreal kPillWidth = 76;
    static constexpr qreal kPillHeight = 32;

    explicit PairsPriceView(QWidget* parent = nullptr);

    void update(const PairsPriceViewModel& viewModel);

    ui::Label* price() const { return price_; }
    QWidget* positiveChangeView() const { return positiveChangeView_; }
    QWidget* negativeChangeView() const { return negativeChangeView_; }
    ui::Label* positiveChange() const { return positiveChange_; }
    ui::Label* negativeChange() const { return negativeChange_; }

private:
    // The bars' outer edges for the current width.
    void placeBars();

    PairsPriceViewModel model_;
    QWidget* priceShadowView_;
    ui::Label* price_;
    QWidget* positiveChangeView_;
    ui::Label* positiveChange_;
    QWidget* negativeChangeView_;
    ui::Label* negativeChange_;
    ui::LayoutConstraint positiveLeft_;
    ui::LayoutConstraint negativeRight_;
};
