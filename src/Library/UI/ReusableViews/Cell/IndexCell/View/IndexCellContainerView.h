#pragma once

#include <QWidget>

class IndexCellViewModel;

namespace ui {
class Label;
}

// The index card: a rounded card with a soft shadow, the index name with its last price on the
// right, and below them the price's date and time with the change on the right. Its background
// shows the change's colour. Labels are made on first use.
class IndexCellContainerView : public QWidget
{
public:
    explicit IndexCellContainerView(QWidget* parent = nullptr);

    ui::Label* titleLabel();
    ui::Label* priceLabel();
    ui::Label* dateLabel();
    ui::Label* changesLabel();

    // Shows the view model: the texts, the card's colour and white texts on a change (#4c4c4c
    // without one). Every host of the card binds it through this.
    void fill(const IndexCellViewModel& viewModel);

private:
    ui::Label* titleLabel_ = nullptr;
    ui::Label* priceLabel_ = nullptr;
    ui::Label* dateLabel_ = nullptr;
    ui::Label* changesLabel_ = nullptr;
};
