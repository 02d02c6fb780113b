#pragma once

#include "WarrantsCellViewModel.h"

#include "Library/UI/ReusableViews/Cell/ListRow/ListRowCell.h"

#include <memory>

namespace ui {
class ImageView;
}

// A row of the warrants list (ListRowCell): a star 4 points from the left before a top warrant's
// name, then ask, bid, call or put, expiry and strike. Every binding sets every text and the
// star, so a reused row keeps nothing of its earlier warrant.
class WarrantsCell : public ListRowCell
{
public:
    explicit WarrantsCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WarrantsCellViewModel>& viewModel);

    ui::ImageView* starImageView();

    // The strike column's text: empty for range warrants and warrants without category, else
    // the strike level (0 without one) with two decimals.
    static QString strikeText(const WarrantDomainModel& warrant);

private:
    ui::ImageView* starImageView_ = nullptr;
};
