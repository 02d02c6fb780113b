#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class CopyableLabel;
class MiscellaneousCellViewModel;

// A key/value line of the contact page: the key on the left, the value right-aligned after it,
// both brand light at 15 points, wrapped, and copyable by a long press; over a light separator.
// The key keeps its one-line width up to half of the line; the value takes the rest.
class MiscellaneousCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kSideInset = 15;
    static constexpr int kTopInset = 12;
    static constexpr int kBottomInset = 16;

    explicit MiscellaneousCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<MiscellaneousCellViewModel>& model);

    CopyableLabel* keyLabel();
    CopyableLabel* valueLabel();
    QWidget* bottomSeparator();

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The key's and the value's widths for a cell width.
    QPair<int, int> columnWidths(int width) const;

    CopyableLabel* keyLabel_ = nullptr;
    CopyableLabel* valueLabel_ = nullptr;
    QWidget* bottomSeparator_ = nullptr;
};
