#pragma once

#include "Library/BusinessLogic/Models/Pairs/CryptoDTO.h"

#include <QColor>
#include <QObject>
#include <QString>

// One row of the cryptocurrency list: the record and what the row shows. A new row shows
// nothing yet (no bars, empty texts, clear colours) until the list sets its values. Every shown
// value has its own change signal, sent only when the value really changes, so a view redraws
// only what moved. Main thread only.
class CryptosListItemViewModel : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kRisingColor = "#008675";
    static constexpr const char* kFallingColor = "#971B2F";

    explicit CryptosListItemViewModel(CryptoDTO dto);

    // The cryptocurrency's identifier, the key of its live updates.
    const qint64 id;

    // The row's own copy of its record; the list changes its price time, change and last price.
    CryptoDTO cryptoDTO;

    // Length of the green bar, 0 to 1 of its space (a larger value fills it), and its text.
    double positiveProgressValue() const { return positiveProgressValue_; }
    QString positiveProgressDescription() const { return positiveProgressDescription_; }
    QString priceStringValue() const { return priceStringValue_; }
    QColor priceBackgroundColor() const { return priceBackgroundColor_; }
    QColor priceTextColor() const { return priceTextColor_; }
    // Length of the red bar and its text.
    double negativeProgressValue() const { return negativeProgressValue_; }
    QString negativeProgressDescription() const { return negativeProgressDescription_; }

    void setPositiveProgress(double value, const QString& description);
    void setNegativeProgress(double value, const QString& description);
    void setPriceStringValue(const QString& text);
    void setPriceColors(const QColor& background, const QColor& text);

    // The rising state, only when the change in percent is above zero: green box, white text, the
    // green bar at the change relative to the list's largest absolute change with "+1.50%", no
    // red bar.
    void updatePositive(double maxPriceChange);
    // The falling state, only when the change in percent is below zero: red box, white text, the
    // red bar at the absolute change relative to the largest with "-3.00%", no green bar.
    void updateNegative(double maxPriceChange);

signals:
    void positiveProgressValueChanged(double value);
    void positiveProgressDescriptionChanged(const QString& text);
    void priceStringValueChanged(const QString& text);
    void priceBackgroundColorChanged(const QColor& color);
    void priceTextColorChanged(const QColor& color);
    void negativeProgressValueChanged(double value);
    void negativeProgressDescriptionChanged(const QString& text);

private:
    double positiveProgressValue_ = 0;
    QString positiveProgressDescription_;
    QString priceStringValue_;
    QColor priceBackgroundColor_ = Qt::transparent;
    QColor priceTextColor_ = Qt::transparent;
    double negativeProgressValue_ = 0;
    QString negativeProgressDescription_;
};
