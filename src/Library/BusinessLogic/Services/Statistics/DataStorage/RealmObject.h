#pragma once

#include <QString>

#include <optional>

// What every stored statistics record has: its primary key and, once the record is attached to
// a report, the report's id.
struct RealmObject {
    QString id = QStringLiteral("0");
    std::optional<QString> parentId;

    // A new random id: a UUID in its 36-character upper-case form with hyphens.
    static QString newId();
};
