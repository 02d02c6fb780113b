/*
 * Paints the price box from three stored values: text, background and text colour. Each setter
 * stores its value and requests a repaint; Qt merges such requests, so setting all three in a row
 * does not paint three times.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosPriceBoxView.h"

#include "Library/Extensions/BrandFont.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Built at the first call and then reused, so painting creates no font and none is made before the
// application object exists.
const QFont& priceFont()
{
    static const QFont font = brandFont(16, BrandFontWeight::regular);
    return font;
}

} // namespace

CryptosPriceBoxView::CryptosPriceBoxView(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(kWidth);
}

void CryptosPriceBoxView::setText(const QString& text)
{
    text_ = text;
    update();
}

void CryptosPriceBoxView::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

void CryptosPriceBoxView::setTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

void CryptosPriceBoxView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fully transparent background skips the box but not the text, which has its own test below.
    if (background_.alpha() > 0) {
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        painter.fillPath(box, background_);
    }
    if (!text_.isEmpty() && textColor_.alpha() > 0) {
        painter.setFont(priceFont());
        painter.setPen(textColor_);
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }
}
