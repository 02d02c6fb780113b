#include "Application/Watch/WatchItemText.h"

#include "Application/Watch/WatchMessageKeys.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Platform/Core/NumberText.h"

QString WatchItemText::number(double value)
{
    return NumberText::shortest(value);
}

QString WatchItemText::change(double fraction)
{
    return number(fraction * 100);
}

QString WatchItemText::date(const QDateTime& date)
{
    return number(static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0);
}

QVariantMap WatchItemText::priceItem(const QString& title, std::optional<double> price, double changeFraction)
{
    return {
        { QLatin1String(K::Watch::kTitleKey), title },
        { QLatin1String(K::Watch::kPriceKey), number(price.value_or(0.0)) },
        { QLatin1String(K::Watch::kPriceChangeKey), change(changeFraction) },
    };
}

QVariantMap WatchItemText::indexItem(const IndexDomainModel& index)
{
    return priceItem(index.marketsTitle.value_or(index.title), index.lastTraded, index.priceChangePct);
}
