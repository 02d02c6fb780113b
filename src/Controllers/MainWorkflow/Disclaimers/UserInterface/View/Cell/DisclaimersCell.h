#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class DisclaimersCellViewModel;
class QLabel;

namespace ui {
class Label;
}

// A light grey card with the document's title on the left and an arrow on the right.
class DisclaimersCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 64;

    explicit DisclaimersCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<DisclaimersCellViewModel>& model);

    QWidget* containerView();
    ui::Label* titleLabel();
    QLabel* arrowImageView();

private:
    QWidget* containerView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    QLabel* arrowImageView_ = nullptr;
};
