#pragma once

#include "SearchItemsCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A row of the search results: the grey search icon, then the product's title with the search
// text in bold, over a light hairline. The icon and the label are made at the first binding.
class SearchItemsCell : public ui::TableViewCell
{
public:
    explicit SearchItemsCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<SearchItemsCellViewModel>& viewModel);

    ui::ImageView* searchImageView();
    ui::Label* nameLabel();
    HairlineView* bottomSeparator();

private:
    ui::ImageView* searchImageView_ = nullptr;
    ui::Label* nameLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
