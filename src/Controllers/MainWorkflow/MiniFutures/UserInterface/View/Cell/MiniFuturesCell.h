#pragma once

#include "MiniFuturesCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;

namespace ui {
class Label;
}

// A row of the mini-futures list, 49 high: the name, then bid and ask, long or short, expiry and
// financing level on the shared columns (listColumnOffsets). Every binding sets all six texts, so
// a reused row keeps nothing of its earlier mini-future. The separator is made with the cell,
// the labels on first use.
class MiniFuturesCell : public ui::TableViewCell
{
public:
    explicit MiniFuturesCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<MiniFuturesCellViewModel>& viewModel);

    ui::Label* nameLabel();
    ui::Label* askLabel();
    ui::Label* bidLabel();
    ui::Label* typeLabel();
    ui::Label* expiryLabel();
    ui::Label* strikeLabel();
    HairlineView* bottomSeparator();

private:
    ui::Label* nameLabel_ = nullptr;
    ui::Label* askLabel_ = nullptr;
    ui::Label* bidLabel_ = nullptr;
    ui::Label* typeLabel_ = nullptr;
    ui::Label* expiryLabel_ = nullptr;
    ui::Label* strikeLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
