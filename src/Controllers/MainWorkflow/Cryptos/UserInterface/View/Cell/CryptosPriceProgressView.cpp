/*
 * Stacks a change's text over its bar in one colour and passes new values on to the two. The
 * alignment given at construction decides which edge both of them keep to.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosPriceProgressView.h"

#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosProgressView.h"
#include "Library/Extensions/BrandFont.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QFont& descriptionFont()
{
    static const QFont font = brandFont(12, BrandFontWeight::bold);
    return font;
}

} // namespace

CryptosPriceProgressView::CryptosPriceProgressView(Qt::Alignment alignment, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , label_(new QLabel(this))
    , bar_(new CryptosProgressView(alignment, color, this))
{
    // Tested as a flag: an alignment without AlignTrailing is laid out as leading.
    const bool trailing = alignment & Qt::AlignTrailing;
    label_->setFont(descriptionFont());
    label_->setFixedHeight(12);
    label_->setAlignment((trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The inset of 4 lies on the side facing the price box, right for trailing and left for
    // leading; the bar has none and reaches the edge.
    label_->setContentsMargins(trailing ? 0 : 4, 0, trailing ? 4 : 0, 0);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
    bar_->setFixedHeight(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The stretch pushes text and bar to the bottom: of a height of 32 they take 12 + 2 + 4 = 18,
    // which leaves 14 free above.
    layout->addStretch(1);
    layout->addWidget(label_);
    layout->addWidget(bar_);
}

void CryptosPriceProgressView::setProgressValue(double value)
{
    bar_->setProgressValue(value);
}

void CryptosPriceProgressView::setProgressDescription(const QString& text)
{
    label_->setText(text);
}
