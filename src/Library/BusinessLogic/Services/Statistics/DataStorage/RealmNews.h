#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmObject.h"

#include <QDateTime>
#include <QJsonObject>

// One reading of a news item.
struct RealmNews : RealmObject {
    QString newsId = QStringLiteral("0");
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    int _sourceType = 0;

    // The upload item: "NewsId", "ReadingTime", "ReadingLengthSec" (whole seconds, the fraction
    // dropped) and "SourceTypeId"; the empty object while either date is missing.
    QJsonObject statsDictionary() const;
};
