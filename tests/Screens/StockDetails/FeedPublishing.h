#pragma once

#include "support/LocalServiceProcess.h"

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

// A price update of a product as the feed sends it: the price, a change of 1 % and a price time
// that grows with the price (so a newer price is also a later one).
inline ProductUpdateModel priceUpdate(qint64 id, double price, std::optional<QString> title = std::nullopt)
{
    ProductUpdateModel update;
    update.id = id;
    update.lastTraded = price;
    update.priceChangePct = 0.01;
    update.priceUpdate = QDateTime::fromSecsSinceEpoch(1767261600 + qint64(price), Qt::UTC);
    update.title = std::move(title);
    return update;
}

// Publishes the update on the local service's feed under the product's price topic; the status of
// the service's answer (200 when sent).
inline int publishUpdate(const LocalServiceProcess& service, const ProductUpdateModel& update)
{
    const QString topic = QStringLiteral("p%1").arg(update.id, 6, 10, QLatin1Char('0'));
    const QString body = QString::fromUtf8(QJsonDocument(update.encode()).toJson(QJsonDocument::Compact));
    return service.control("POST", "/_control/feed/publish", { { "frames", QJsonArray { topic, body } } }).status;
}
