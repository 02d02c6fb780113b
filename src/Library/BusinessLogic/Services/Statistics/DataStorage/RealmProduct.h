#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmObject.h"

#include <QJsonObject>

// One product event (opened, added to or removed from the watchlist).
struct RealmProduct : RealmObject {
    QString productId = QStringLiteral("0");
    int _sourceType = 0;
    int _eventType = 0;

    // The upload item: "ProductId", "EventTypeId", "SourceTypeId".
    QJsonObject statsDictionary() const;
};
