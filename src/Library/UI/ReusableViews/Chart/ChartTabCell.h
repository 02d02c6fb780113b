#pragma once

#include "Library/UI/ReusableViews/Chart/ChartTabCellViewModel.h"
#include "Platform/Widgets/CollectionViewCell.h"

#include <memory>

namespace ui {
class Label;
}

// A period tab: the period's title centred in #141e55, and a rounded #141e55 border around it
// (inset 4 at the sides, 8 at top and bottom) while the tab is the chosen one.
class ChartTabCell : public ui::CollectionViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ChartTabCell"); }

    explicit ChartTabCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<ChartTabCellViewModel>& viewModel);

    // Built on first use, the title first, so the border lies above it.
    ui::Label* titleLabel();
    QWidget* borderView();

private:
    ui::Label* titleLabel_ = nullptr;
    QWidget* borderView_ = nullptr;
};
