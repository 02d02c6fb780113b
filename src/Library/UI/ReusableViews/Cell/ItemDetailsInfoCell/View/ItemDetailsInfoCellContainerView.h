#pragma once

#include <QWidget>

namespace ui {
class Label;
}

// One block of the price summary's upper band: its title (BID or ASK), the volume under it on the
// right and the price below. The title is made with the block; the other labels on first use.
class ItemDetailsInfoCellContainerView : public QWidget
{
public:
    explicit ItemDetailsInfoCellContainerView(bool isAsk, QWidget* parent = nullptr);

    ui::Label* typeLabel();
    ui::Label* priceLabel();
    ui::Label* volumeValueLabel();

private:
    ui::Label* typeLabel_ = nullptr;
    ui::Label* priceLabel_ = nullptr;
    ui::Label* volumeValueLabel_ = nullptr;
};
