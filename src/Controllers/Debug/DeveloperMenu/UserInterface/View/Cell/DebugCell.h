#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class DebugCellViewModel;

namespace ui {
class Label;
}

// One line of text: black, the system font at 16 points in its thin cut, left-aligned, 15 points
// in from both sides of the content view and as high as the row. The plain row of the developer
// menu and of the log screens.
class DebugCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    explicit DebugCell(QWidget* parent = nullptr);

    // Made on first use.
    ui::Label* titleLabel();

    void update(const std::shared_ptr<DebugCellViewModel>& model);

private:
    ui::Label* titleLabel_ = nullptr;
};
