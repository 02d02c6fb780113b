#pragma once

#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/TableViewCell.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

class HairlineSeparators;

namespace ui {
class Label;
}

// The layout the two price rows of a performance page share: the upper-cased "Price" caption
// with the last price on its right, the price time below it with the change on its right, and a
// hairline along the bottom inset 16 on both sides. The row's height comes from its table. The
// labels are made on first use, the hairline at construction.
class DetailPriceCell : public ui::TableViewCell
{
public:
    explicit DetailPriceCell(QWidget* parent = nullptr);
    ~DetailPriceCell() override;

    ui::Label* performanceLabel();
    ui::Label* priceChangesLabel();
    ui::Label* lastTraded();
    ui::Label* priceDateUpdateLabel();
    QWidget* bottomSeparator();

    // The hairlines as painted, in the content view's coordinates.
    QList<QRectF> separatorLines() const;

protected:
    // Sets every text of a bind: the last price, the change, and the price time as
    // "dd/MM/yyyy, HH:mm" in the device's zone (empty without a valid time).
    void showPrice(const QString& lastTradedText, const ui::AttributedString& priceChangeText,
                   const QDateTime& priceDate);

private:
    HairlineSeparators* separators_;
    ui::Label* performanceLabel_ = nullptr;
    ui::Label* priceChangesLabel_ = nullptr;
    ui::Label* lastTraded_ = nullptr;
    ui::Label* priceDateUpdateLabel_ = nullptr;
    QWidget* bottomSeparator_ = nullptr;
};
