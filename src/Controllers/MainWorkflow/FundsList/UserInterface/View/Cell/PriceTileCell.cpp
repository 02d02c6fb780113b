#include "PriceTileCell.h"

#include "CollectionCellMetrics.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

ui::Label* makeTileLabel(QWidget* parent, double size, BrandFontWeight weight, Qt::Alignment alignment)
{
    ui::Label* label = makeKitLabel(parent, size, weight, QStringLiteral("#ffffff"), alignment);
    // Made while the tile may already show.
    label->show();
    return label;
}

bool isSmallScreen()
{
    return screenType() == ScreenType::iPhone5;
}

} // namespace

PriceTileCell::PriceTileCell(QWidget* parent)
    : CollectionViewCell(parent)
{
    ui::ViewLook* look = ui::ViewLook::of(this);
    look->setBackgroundColor(Qt::transparent);
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.25, QPointF(1, 0), 2 });
    // The texts lie on the fill, whose colour (and alpha) changes with every price.
    look->setShadowFollowsBackground(true);
}

ui::Label* PriceTileCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeTileLabel(contentView(), 13, BrandFontWeight::light, Qt::AlignLeft);
        const ui::Screen& screen = ui::Screen::main();
        titleLabel_->setNumberOfLines(screen.scale() < screen.nativeScale() ? 1 : 2);
        Layout::equal(titleLabel_, A::top, contentView(), A::top, 6);
        Layout::equal(titleLabel_, A::left, contentView(), A::left, 6);
        Layout::equal(titleLabel_, A::right, contentView(), A::right, -6);
    }
    return titleLabel_;
}

ui::Label* PriceTileCell::changeValueLabel()
{
    if (!changeValueLabel_) {
        changeValueLabel_ = makeTileLabel(contentView(), 14, BrandFontWeight::bold, Qt::AlignRight);
        const QMarginsF metrics = collectionCellMetrics();
        Layout::equal(changeValueLabel_, A::bottom, contentView(), A::bottom, -metrics.bottom());
        Layout::equal(changeValueLabel_, A::left, contentView(), A::left, metrics.left());
        Layout::equal(changeValueLabel_, A::right, contentView(), A::right, -metrics.right());
    }
    return changeValueLabel_;
}

ui::Label* PriceTileCell::priceLabel()
{
    if (!priceLabel_) {
        priceLabel_ = makeTileLabel(contentView(), 14, BrandFontWeight::xLight, Qt::AlignRight);
        Layout::equal(priceLabel_, A::left, changeValueLabel(), A::left, 20);
        Layout::equal(priceLabel_, A::right, changeValueLabel(), A::right);
        Layout::equal(priceLabel_, A::bottom, changeValueLabel(), A::top, isSmallScreen() ? 2 : 0);
    }
    return priceLabel_;
}

ui::Label* PriceTileCell::currencyTypeValueLabel()
{
    if (!currencyTypeValueLabel_) {
        currencyTypeValueLabel_ = makeTileLabel(contentView(), 7, BrandFontWeight::xLight, Qt::AlignRight);
        Layout::equal(currencyTypeValueLabel_, A::left, contentView(), A::left, collectionCellMetrics().left());
        Layout::equal(currencyTypeValueLabel_, A::right, priceLabel(), A::left);
        Layout::equal(currencyTypeValueLabel_, A::bottom, changeValueLabel(), A::top, isSmallScreen() ? 1 : -2);
    }
    return currencyTypeValueLabel_;
}

void PriceTileCell::fill(const QString& title, double priceChangePct, std::optional<double> lastTraded,
                         const std::optional<QString>& priceCurrency, const QColor& background)
{
    // A tile without change has the light no-change colour.
    const QColor textColor = priceChangePct == 0 ? QColor(Qt::black) : QColor(Qt::white);
    priceLabel()->setTextColor(textColor);
    changeValueLabel()->setTextColor(textColor);
    currencyTypeValueLabel()->setTextColor(textColor);
    ui::ViewLook::of(this)->setBackgroundColor(background);

    ui::TextAttributes attributes;
    attributes.font = brandFont(13, BrandFontWeight::light);
    attributes.color = textColor;
    attributes.lineHeightMultiple = 0.85;
    titleLabel()->setAttributedText(ui::AttributedString(title, attributes));

    priceLabel()->setText(formatDecimal(lastTraded.value_or(0), 2));
    changeValueLabel()->setText(formatDecimal(priceChangePct * 100, 2) + QLatin1Char('%'));
    currencyTypeValueLabel()->setText(priceCurrency.value_or(QString()));
}
