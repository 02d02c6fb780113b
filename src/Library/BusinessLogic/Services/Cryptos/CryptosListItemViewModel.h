#pragma once

#include "Library/BusinessLogic/Models/Pairs/CryptoDTO.h"

#include <QColor>
#include <QString>

// One row of the cryptocurrency list: the record and what the row shows. A new row shows
// nothing yet (no bars, empty texts, clear colours) until the list sets its values.
class CryptosListItemViewModel
{
public:
    explicit CryptosListItemViewModel(CryptoDTO dto);

    // The cryptocurrency's identifier, the key of its live updates.
    qint64 id = 0;

    double positiveProgressValue = 0;
    QString positiveProgressDescription;
    QString priceStringValue;
    QColor priceBackgroundColor = Qt::transparent;
    QColor priceTextColor = Qt::transparent;
    double negativeProgressValue = 0;
    QString negativeProgressDescription;

    CryptoDTO cryptoDTO;
};
