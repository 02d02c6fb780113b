#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class MoreCellViewModel;
class QLabel;

namespace ui {
class Label;
}

// A light grey card with the screen's icon and title on the left and an arrow on the right. While
// the row is pressed the icon shows its highlighted form.
class MoreCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 64;

    explicit MoreCell(QWidget* parent = nullptr);

    // Keeps the model weakly.
    void update(const std::shared_ptr<MoreCellViewModel>& model);
    void setHighlighted(bool highlighted) override;

    QWidget* containerView();
    QLabel* iconImageView();
    ui::Label* titleLabel();
    QLabel* arrowImageView();

private:
    void showIcon();

    std::weak_ptr<MoreCellViewModel> viewModel_;
    QWidget* containerView_ = nullptr;
    QLabel* iconImageView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    QLabel* arrowImageView_ = nullptr;
};
