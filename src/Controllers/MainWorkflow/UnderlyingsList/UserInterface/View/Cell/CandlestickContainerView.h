#pragma once

#include <QWidget>

class CandlestickCellViewModel;
class CandlestickView;

namespace ui {
class Label;
}

// The content of a candlestick row, as wide as the main screen: the title with the currency code
// after it and the last price ending at x = 108, the candlestick from x = 112 to 63 points before
// the right edge (it clips what lies beyond its bounds), and the change in the last 63 points.
// Subviews are made on first use.
class CandlestickContainerView : public QWidget
{
public:
    explicit CandlestickContainerView(QWidget* parent = nullptr);

    ui::Label* titleLabel();
    ui::Label* currencyTypeValueLabel();
    ui::Label* lastTradedLabel();
    ui::Label* priceChangeLabel();
    CandlestickView* candlestickView();

    void configure(const CandlestickCellViewModel& viewModel);

private:
    ui::Label* titleLabel_ = nullptr;
    ui::Label* currencyTypeValueLabel_ = nullptr;
    ui::Label* lastTradedLabel_ = nullptr;
    ui::Label* priceChangeLabel_ = nullptr;
    CandlestickView* candlestickView_ = nullptr;
};
