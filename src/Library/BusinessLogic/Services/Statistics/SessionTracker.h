#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmSession.h"
#include "Library/BusinessLogic/Services/Statistics/StatsTracker.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One period in which the application is active.
class SessionTracker : public StatsTracker
{
public:
    explicit SessionTracker(QString connection);

    // Sets the end to now.
    void stop() override;
    bool isFinished() const override { return endDate.has_value(); }

    // A new, unsaved record of the session with a new id.
    RealmSession record() const;

    QString connectionType;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
};
