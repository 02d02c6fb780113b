#pragma once

#include "WatchlistHeaderViewModel.h"

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class HairlineView;

namespace ui {
class Label;
}

// The header of a watchlist section: the kind's name on the left and the column titles on the
// right, each title's right edge on its column's offset (watchlistColumnOffsets, read when the
// label is made), all standing 7 points above the bottom, over a grey hairline inset 16 on both
// sides. Every binding sets all five texts.
class WatchlistHeaderView : public ui::TableViewHeaderFooterView
{
public:
    explicit WatchlistHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WatchlistHeaderViewModel>& viewModel);

    ui::Label* nameLabel();
    ui::Label* firstAttributeTitle();
    ui::Label* secondAttributeTitle();
    ui::Label* priceLabel();
    ui::Label* changesLabel();
    HairlineView* bottomSeparator();

private:
    ui::Label* columnLabel(ui::Label*& label, int offsetIndex);

    ui::Label* nameLabel_ = nullptr;
    ui::Label* firstAttributeTitle_ = nullptr;
    ui::Label* secondAttributeTitle_ = nullptr;
    ui::Label* priceLabel_ = nullptr;
    ui::Label* changesLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
