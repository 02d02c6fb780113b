#pragma once

#include <QWidget>

class TitleBannerCellViewModel;

namespace ui {
class Label;
}

// The title banner card: a rounded card with a soft shadow, the list's title and below it the date
// of the figures. Every layout pass of the card sets its background to #f9f9f9, so a colour given
// by whoever hosts it lasts until the card is next laid out. Labels are made on first use.
class TitleBannerCellContainerView : public QWidget
{
public:
    explicit TitleBannerCellContainerView(QWidget* parent = nullptr);

    ui::Label* titleLabel();
    ui::Label* dateLabel();

    // The title in #4c4c4c and the view model's date text; the background is left alone.
    void fill(const TitleBannerCellViewModel& viewModel);

private:
    ui::Label* titleLabel_ = nullptr;
    ui::Label* dateLabel_ = nullptr;
};
