#pragma once

#include <QString>

// How the statistics database is opened: its file and the schema version it must have.
struct StatsDatabaseConfiguration {
    QString filePath;
    int schemaVersion = 0;
};
