#pragma once

#include "Library/UI/ReusableViews/Cell/ArrowCard/ArrowCardCell.h"

#include <memory>

class MoreCellViewModel;

// A light grey card with the screen's icon and title on the left and an arrow on the right. While
// the row is pressed the icon shows its highlighted form.
class MoreCell : public ArrowCardCell
{
    Q_OBJECT

public:
    explicit MoreCell(QWidget* parent = nullptr);

    // Keeps the model weakly.
    void update(const std::shared_ptr<MoreCellViewModel>& model);
    void setHighlighted(bool highlighted) override;

    QLabel* iconImageView() const { return iconImageView_; }

private:
    void showIcon();

    std::weak_ptr<MoreCellViewModel> viewModel_;
    QLabel* iconImageView_;
};
