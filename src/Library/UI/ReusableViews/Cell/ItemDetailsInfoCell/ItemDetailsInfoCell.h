#pragma once

#include "ItemDetailsInfoCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineSeparators;
class ItemDetailsInfoCellContainerView;

namespace ui {
class Label;
}

// The price summary row of a detail page, 184 points high: bid and ask blocks side by side above a
// hairline, then the price title with the last price, and the price time with the change. It shows
// whatever its view model derives, the same labels for every kind of product. Also serves as a
// plain view (its natural size is the screen's width by 184).
// Its views are made on first use: a cell never bound shows only the price title, the empty time
// and the hairlines of the lower band; the first bind makes the rest. Each bind sets every text, so
// a reused cell keeps nothing of its previous row.
class ItemDetailsInfoCell : public ui::TableViewCell
{
public:
    static constexpr qreal kHeight = 184;

    explicit ItemDetailsInfoCell(QWidget* parent = nullptr);
    ~ItemDetailsInfoCell() override;

    void update(const std::shared_ptr<ItemDetailsInfoCellViewModel>& viewModel);

    QSize sizeHint() const override;

    ItemDetailsInfoCellContainerView* bidContainerView();
    ItemDetailsInfoCellContainerView* askContainerView();
    QWidget* verticalSeparator();
    QWidget* horizontalSeparator();
    ui::Label* performancePriceLabel();
    ui::Label* lastTradedLabel();
    ui::Label* priceChangesLabel();
    ui::Label* priceDateUpdateLabel();
    QWidget* bottomSeparator();

    // The hairlines as painted, in the content view's coordinates.
    QList<QRectF> separatorLines() const;

private:
    HairlineSeparators* separators_;
    ItemDetailsInfoCellContainerView* bidContainerView_ = nullptr;
    ItemDetailsInfoCellContainerView* askContainerView_ = nullptr;
    QWidget* verticalSeparator_ = nullptr;
    QWidget* horizontalSeparator_ = nullptr;
    ui::Label* performancePriceLabel_ = nullptr;
    ui::Label* lastTradedLabel_ = nullptr;
    ui::Label* priceChangesLabel_ = nullptr;
    ui::Label* priceDateUpdateLabel_ = nullptr;
    QWidget* bottomSeparator_ = nullptr;
};
