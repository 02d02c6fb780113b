#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmObject.h"

#include <QDateTime>
#include <QJsonObject>

// One period in which the application was active.
struct RealmSession : RealmObject {
    QString connectionType = QStringLiteral("Offline");
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;

    // The upload item: "ConnectionType", "StartTime", "EndTime"; the empty object while either
    // date is missing.
    QJsonObject statsDictionary() const;
};
