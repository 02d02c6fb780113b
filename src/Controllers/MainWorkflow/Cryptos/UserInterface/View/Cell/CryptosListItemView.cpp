/*
 * Shows one currency as a row and turns a left click on it into tapped() with the model's id. Icon
 * and name are read once, in the constructor, while the price view follows the model by itself.
 * The row shares ownership of the model, which keeps it alive for the price view inside.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosListItemView.h"

#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosListItemPriceView.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoCurrency.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QFont& nameFont()
{
    static const QFont font = brandFont(16, BrandFontWeight::light);
    return font;
}

// Finds the icon by the first three characters, so "BTCUSD" is looked up as "BTC". An unknown
// currency, or one without an icon, gives a null pixmap and leaves the label blank.
QPixmap iconOf(const std::optional<QString>& name)
{
    const std::optional<CryptoCurrency> currency = cryptoCurrencyFromRawValue(name.value_or(QString()).left(3));
    const std::optional<QIcon> image = currency ? icon(*currency) : std::nullopt;
    if (!image) {
        return {};
    }
    // The first size the icon lists is used; an icon that lists none is asked for at 24 by 24.
    const QList<QSize> sizes = image->availableSizes();
    return image->pixmap(sizes.isEmpty() ? QSize(24, 24) : sizes.first());
}

} // namespace

// The parameter has been moved from by the time price_ is built, so price_ takes its pointer from
// item_, which therefore has to stay declared before it.
CryptosListItemView::CryptosListItemView(std::shared_ptr<CryptosListItemViewModel> item, QWidget* parent)
    : QWidget(parent)
    , item_(std::move(item))
    , icon_(new QLabel(this))
    , name_(new QLabel(this))
    , price_(new CryptosListItemPriceView(item_.get(), this))
{
    setFixedHeight(kHeight);
    icon_->setPixmap(iconOf(item_->cryptoDTO.name));
    name_->setText(item_->cryptoDTO.name.value_or(QString()));
    name_->setFont(nameFont());
    name_->setFixedWidth(kNameWidth);
    QPalette palette = name_->palette();
    palette.setColor(QPalette::WindowText, colorFromHex(QStringLiteral("#141e55")));
    name_->setPalette(palette);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    layout->addWidget(icon_, 0, Qt::AlignVCenter);
    layout->addWidget(name_, 0, Qt::AlignVCenter);
    layout->addWidget(price_, 1, Qt::AlignVCenter);
}

// The base class is not called, as it would ignore the event; accepted here, the press makes Qt
// send the release to this row too, even when the pointer has left it.
void CryptosListItemView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CryptosListItemView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the signal, so a release never counts twice and no member is written after the
    // receivers have run.
    pressed_ = false;
    if (tap) {
        emit tapped(item_->id);
    }
}
