/*
 * Lays out one candlestick row with constraints and fills it from a view model. The last price is
 * the anchor: the title ends before it, the currency code follows the title, and the candlestick
 * starts after it. Each accessor makes its view on the first call and calls the accessors of the
 * views it attaches to, so they may be called in any order. configure() replaces the contents
 * only, which lets one row serve many view models in turn.
 */
#include "CandlestickContainerView.h"

#include "CandlestickCellViewModel.h"
#include "CandlestickView.h"

#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

// Where the last price ends and the candlestick starts.
constexpr qreal kPriceRight = 108;
// The candlestick ends where this column begins. CandlestickView counts the same 63 points in its
// kOutsideDrawing; if the two differ, its bars no longer fit the width it is given here.
constexpr qreal kChangeColumn = 63;

ui::Label* makeLabel(QWidget* parent, double size, BrandFontWeight weight, const QString& colorHex,
                     Qt::Alignment alignment)
{
    ui::Label* label = makeKitLabel(parent, size, weight, colorHex, alignment);
    // Made while the row may already show.
    label->show();
    return label;
}

} // namespace

CandlestickContainerView::CandlestickContainerView(QWidget* parent)
    : QWidget(parent)
{
}

ui::Label* CandlestickContainerView::lastTradedLabel()
{
    if (!lastTradedLabel_) {
        lastTradedLabel_ = makeLabel(this, CandlestickCellViewModel::textSize(), BrandFontWeight::regular,
                                     QStringLiteral("#9b9b9b"), Qt::AlignRight);
        const qreal screenWidth = ui::Screen::main().bounds().width();
        // The offset is measured from the right edge: on a 375-point screen it is -267, which puts
        // the price's end at 108 as long as the row is as wide as the screen.
        Layout::equal(lastTradedLabel_, A::right, this, A::right, -(screenWidth - kPriceRight));
        Layout::equal(lastTradedLabel_, A::centerY, this, A::centerY);
    }
    return lastTradedLabel_;
}

ui::Label* CandlestickContainerView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeLabel(this, CandlestickCellViewModel::textSize(), BrandFontWeight::regular,
                                QStringLiteral("#141e55"), Qt::AlignLeft);
        Layout::equal(titleLabel_, A::left, this, A::left, 8);
        // The 24 points make room for the currency code: a gap of 4, its width of 18, and 2 left
        // before the price.
        Layout::equal(titleLabel_, A::right, lastTradedLabel(), A::left, -24);
        Layout::equal(titleLabel_, A::centerY, lastTradedLabel(), A::centerY);
    }
    return titleLabel_;
}

ui::Label* CandlestickContainerView::currencyTypeValueLabel()
{
    if (!currencyTypeValueLabel_) {
        currencyTypeValueLabel_ = makeLabel(this, 8, BrandFontWeight::light, QStringLiteral("#9b9b9b"), Qt::AlignLeft);
        Layout::equal(currencyTypeValueLabel_, A::width, 18);
        Layout::equal(currencyTypeValueLabel_, A::left, titleLabel(), A::right, 4);
        Layout::equal(currencyTypeValueLabel_, A::centerY, lastTradedLabel(), A::centerY, 2);
    }
    return currencyTypeValueLabel_;
}

ui::Label* CandlestickContainerView::priceChangeLabel()
{
    if (!priceChangeLabel_) {
        // The attributed text brings its font and colour.
        priceChangeLabel_ = makeLabel(this, CandlestickCellViewModel::textSize(), BrandFontWeight::bold, QString(),
                                      Qt::AlignLeft);
        Layout::equal(priceChangeLabel_, A::right, this, A::right, -8);
        Layout::equal(priceChangeLabel_, A::centerY, lastTradedLabel(), A::centerY);
    }
    return priceChangeLabel_;
}

CandlestickView* CandlestickContainerView::candlestickView()
{
    if (!candlestickView_) {
        candlestickView_ = new CandlestickView(this);
        candlestickView_->show();
        Layout::equal(candlestickView_, A::left, lastTradedLabel(), A::right, 4);
        Layout::equal(candlestickView_, A::right, this, A::right, -kChangeColumn);
        Layout::equal(candlestickView_, A::height, this, A::height);
        Layout::equal(candlestickView_, A::centerY, this, A::centerY);
    }
    return candlestickView_;
}

void CandlestickContainerView::configure(const CandlestickCellViewModel& viewModel)
{
    const CandlestickDomainModel& model = viewModel.item.model;
    titleLabel()->setText(model.title);
    lastTradedLabel()->setText(formatDecimal(model.lastTraded, 2));
    priceChangeLabel()->setAttributedText(viewModel.attributedPriceChange());
    // A missing currency sets an empty text, so a reused row does not keep the code it showed
    // before.
    currencyTypeValueLabel()->setText(model.priceCurrency.value_or(QString()));
    // Filled by position, so the order must follow the fields of the struct. Only the change is
    // scaled here, for example from 0.012 to 1.2; the other levels pass unchanged and must already
    // be in percent.
    const CandlestickConfigurationModel candlestick { model.low,  model.high,       model.open,
                                                      model.last, model.increasing, model.priceChangePct * 100 };
    candlestickView()->configure(candlestick, viewModel.item.limits.first, viewModel.item.limits.second);
}
