#pragma once

#include "Library/UI/ReusableViews/Cell/Title/TitleCellViewModel.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;

namespace ui {
class Label;
}

// A row of text on as many lines as it needs between 27-point side margins, with a hairline
// along the row's bottom. Its height for a width is the text's (for automatic row heights).
class TitleCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kSideInset = 27;

    explicit TitleCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<TitleCellViewModel>& model);

    ui::Label* titleLabel();
    HairlineView* bottomSeparator() const { return bottomSeparator_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    ui::Label* titleLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
