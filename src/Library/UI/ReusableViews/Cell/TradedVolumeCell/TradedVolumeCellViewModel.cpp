#include "TradedVolumeCellViewModel.h"

#include <QUuid>

#include <cmath>

TradedVolumeCellViewModel::TradedVolumeCellViewModel(double volume)
    : BaseViewModel(volume)
    , uuid_(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

QString TradedVolumeCellViewModel::volumeText(double volume)
{
    // 2^63 is the first double past the signed 64-bit range; -2^63 is the last inside it.
    constexpr double kLimit = 9223372036854775808.0;
    const double whole = std::trunc(volume);
    if (!std::isfinite(whole) || whole >= kLimit || whole < -kLimit) {
        return QString();
    }
    return QString::number(static_cast<qint64>(whole));
}
