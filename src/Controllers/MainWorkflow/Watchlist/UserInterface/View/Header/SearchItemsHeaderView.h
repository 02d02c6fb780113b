#pragma once

#include "SearchItemsHeaderViewModel.h"

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class HairlineView;

namespace ui {
class Label;
}

// The header of a search results section: its title in bold 13 black, 16 points from the top and
// the left and 7 above the bottom, over a grey hairline inset 16 on both sides.
class SearchItemsHeaderView : public ui::TableViewHeaderFooterView
{
public:
    explicit SearchItemsHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<SearchItemsHeaderViewModel>& viewModel);

    ui::Label* titleLabel();
    HairlineView* bottomSeparator();

private:
    ui::Label* titleLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
