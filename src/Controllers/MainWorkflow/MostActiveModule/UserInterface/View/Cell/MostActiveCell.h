#pragma once

#include "MostActiveCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;

namespace ui {
class Label;
}

// A row of the most-traded warrants, 52 high: the rank in a shadowed badge, the title over the
// company name, and the traded volume at the right. The labels are made on the first update.
class MostActiveCell : public ui::TableViewCell
{
public:
    explicit MostActiveCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<MostActiveCellViewModel>& viewModel);

    QWidget* numberView();
    ui::Label* numberLabel();
    ui::Label* titleLabel();
    ui::Label* subTitleLabel();
    ui::Label* tradedVolumeLabel();

private:
    HairlineView* bottomSeparator();

    QWidget* numberView_ = nullptr;
    ui::Label* numberLabel_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* subTitleLabel_ = nullptr;
    ui::Label* tradedVolumeLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
