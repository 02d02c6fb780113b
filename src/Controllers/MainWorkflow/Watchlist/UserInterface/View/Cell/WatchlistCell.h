#pragma once

#include "WatchlistCellViewModel.h"

#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>
#include <optional>

class HairlineView;

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A row of the watchlist: the notification dot, a precious metal's badge or a cryptocurrency's
// icon, the name, the type column, two attribute columns, the price and the change, on the column
// offsets shared with the section header, over a light hairline. Swiping it to the left reveals
// two buttons: delete (at the right edge; it asks first) and set an alert. Subviews are made on
// first use; every binding sets badge, icon, type column and dot, so nothing of a row shown before
// stays. The name's right edge is bound to the type column or, when that is hidden, to the first
// attribute column: a binding replaces that bound when the kind needs the other one, and never
// adds one.
class WatchlistCell : public ui::TableViewCell
{
public:
    explicit WatchlistCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WatchlistCellViewModel>& viewModel);
    // The bound view model, held weakly; the swipe actions read it.
    std::shared_ptr<WatchlistCellViewModel> viewModel() const { return viewModel_.lock(); }

    QWidget* notificationDotView();
    ui::Label* nameLabel();
    ui::Label* typeLabel();
    ui::Label* firstAttribute();
    ui::Label* secondAttribute();
    ui::Label* priceLabel();
    ui::Label* changesLabel();
    QWidget* metalView();
    ui::ImageView* cryptoIconImageView();
    HairlineView* bottomSeparator() const { return bottomSeparator_; }

private:
    void setupSwipeButtons();
    // The name's left edge: 16, or 8 after a shown badge or icon.
    void placeName(double left);
    void boundNameRight(bool toTypeColumn);

    std::weak_ptr<WatchlistCellViewModel> viewModel_;
    QWidget* notificationDotView_ = nullptr;
    ui::Label* nameLabel_ = nullptr;
    ui::Label* typeLabel_ = nullptr;
    ui::Label* firstAttribute_ = nullptr;
    ui::Label* secondAttribute_ = nullptr;
    ui::Label* priceLabel_ = nullptr;
    ui::Label* changesLabel_ = nullptr;
    QWidget* metalView_ = nullptr;
    ui::ImageView* cryptoIconImageView_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
    ui::LayoutConstraint nameLeft_;
    ui::LayoutConstraint nameRight_;
    // Which column the name's right edge is bound to; none before the first binding.
    std::optional<bool> nameRightOnTypeColumn_;
};
