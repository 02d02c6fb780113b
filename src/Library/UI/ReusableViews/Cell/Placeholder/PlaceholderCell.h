#pragma once

#include "Library/UI/ReusableViews/Cell/Placeholder/PlaceholderCellViewModel.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

namespace ui {
class Label;
}

// An empty section's row: a grey text, centred horizontally, 8 points down from the row's top.
class PlaceholderCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    explicit PlaceholderCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<PlaceholderCellViewModel>& model);

    ui::Label* titleLabel();

private:
    ui::Label* titleLabel_ = nullptr;
};
