#pragma once

#include <QPointer>
#include <QWidget>

class CryptosListItemViewModel;
class CryptosPriceBoxView;
class CryptosPriceProgressView;

// The green change and bar, the price box and the red change and bar of a row, 32 points high.
// Each part follows its own values of the row model and redraws only when they change.
class CryptosListItemPriceView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 32;

    explicit CryptosListItemPriceView(CryptosListItemViewModel* item, QWidget* parent = nullptr);

    CryptosPriceProgressView* positiveView() const { return positive_; }
    CryptosPriceBoxView* priceBox() const { return box_; }
    CryptosPriceProgressView* negativeView() const { return negative_; }

private:
    CryptosPriceProgressView* positive_;
    CryptosPriceBoxView* box_;
    CryptosPriceProgressView* negative_;
};
