/*
 * Sets a row's rising change, price and falling change side by side and ties them to the row
 * model. The constructor first copies the model's current values into the parts and then connects
 * the change signals to the parts' setters, so a row is right from the start and stays so without
 * further calls. The model is not stored here, and Qt drops the connections when either end is
 * destroyed.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosListItemPriceView.h"

#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosPriceBoxView.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosPriceProgressView.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"
#include "Library/Extensions/ColorFromHex.h"

#include <QHBoxLayout>

CryptosListItemPriceView::CryptosListItemPriceView(CryptosListItemViewModel* item, QWidget* parent)
    : QWidget(parent)
    , positive_(new CryptosPriceProgressView(
          Qt::AlignTrailing, colorFromHex(QString::fromLatin1(CryptosListItemViewModel::kRisingColor)), this))
    , box_(new CryptosPriceBoxView(this))
    , negative_(new CryptosPriceProgressView(
          Qt::AlignLeading, colorFromHex(QString::fromLatin1(CryptosListItemViewModel::kFallingColor)), this))
{
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both sides have a stretch of 1 and the box a fixed width, so the box stays centred while the
    // texts fit: a view 276 wide gives 100 to each side and 76 to the box.
    layout->addWidget(positive_, 1);
    layout->addWidget(box_);
    layout->addWidget(negative_, 1);

    // The signals below report later changes only, so without this first copy the parts would stay
    // blank until the model next changed.
    positive_->setProgressValue(item->positiveProgressValue());
    positive_->setProgressDescription(item->positiveProgressDescription());
    box_->setText(item->priceStringValue());
    box_->setBackgroundColor(item->priceBackgroundColor());
    box_->setTextColor(item->priceTextColor());
    negative_->setProgressValue(item->negativeProgressValue());
    negative_->setProgressDescription(item->negativeProgressDescription());

    connect(item, &CryptosListItemViewModel::positiveProgressValueChanged, positive_,
            &CryptosPriceProgressView::setProgressValue);
    connect(item, &CryptosListItemViewModel::positiveProgressDescriptionChanged, positive_,
            &CryptosPriceProgressView::setProgressDescription);
    connect(item, &CryptosListItemViewModel::priceStringValueChanged, box_, &CryptosPriceBoxView::setText);
    connect(item, &CryptosListItemViewModel::priceBackgroundColorChanged, box_,
            &CryptosPriceBoxView::setBackgroundColor);
    connect(item, &CryptosListItemViewModel::priceTextColorChanged, box_, &CryptosPriceBoxView::setTextColor);
    connect(item, &CryptosListItemViewModel::negativeProgressValueChanged, negative_,
            &CryptosPriceProgressView::setProgressValue);
    connect(item, &CryptosListItemViewModel::negativeProgressDescriptionChanged, negative_,
            &CryptosPriceProgressView::setProgressDescription);
}
