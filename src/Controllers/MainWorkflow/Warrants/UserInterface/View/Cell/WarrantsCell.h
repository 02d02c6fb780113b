#pragma once

#include "WarrantsCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A row of the warrants list, 49 high: a star before a top warrant's name, then bid and ask,
// call or put, expiry and strike on the shared columns (listColumnOffsets). Every binding sets
// every text and the star, so a reused row keeps nothing of its earlier warrant. The separator
// is made with the cell, the rest on first use.
class WarrantsCell : public ui::TableViewCell
{
public:
    explicit WarrantsCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WarrantsCellViewModel>& viewModel);

    ui::ImageView* starImageView();
    ui::Label* nameLabel();
    ui::Label* askLabel();
    ui::Label* bidLabel();
    ui::Label* typeLabel();
    ui::Label* expiryLabel();
    ui::Label* strikeLabel();
    HairlineView* bottomSeparator();

    // The strike column's text: empty for range warrants and warrants without category, else
    // the strike level (0 without one) with two decimals.
    static QString strikeText(const WarrantDomainModel& warrant);

private:
    ui::ImageView* starImageView_ = nullptr;
    ui::Label* nameLabel_ = nullptr;
    ui::Label* askLabel_ = nullptr;
    ui::Label* bidLabel_ = nullptr;
    ui::Label* typeLabel_ = nullptr;
    ui::Label* expiryLabel_ = nullptr;
    ui::Label* strikeLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
