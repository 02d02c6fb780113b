#pragma once

#include "Platform/Widgets/CollectionViewCell.h"

#include <QColor>
#include <QString>

#include <optional>

namespace ui {
class Label;
}

// The square price tile of the share and fund lists: the title at the top left (two lines, one on
// a zoomed display), and at the bottom, right-aligned, the change in percent in bold with the last
// price above it and the currency in small type left of the price. Its background is the change's
// colour; texts are black on a change of 0 and white otherwise. Labels are made on first use, with
// margins by the screen class (collectionCellMetrics()).
class PriceTileCell : public ui::CollectionViewCell
{
public:
    explicit PriceTileCell(QWidget* parent = nullptr);

    ui::Label* titleLabel();
    ui::Label* priceLabel();
    ui::Label* currencyTypeValueLabel();
    ui::Label* changeValueLabel();

protected:
    // priceChangePct is a fraction; no last price shows as 0.00.
    void fill(const QString& title, double priceChangePct, std::optional<double> lastTraded,
              const std::optional<QString>& priceCurrency, const QColor& background);

private:
    ui::Label* titleLabel_ = nullptr;
    ui::Label* priceLabel_ = nullptr;
    ui::Label* currencyTypeValueLabel_ = nullptr;
    ui::Label* changeValueLabel_ = nullptr;
};
