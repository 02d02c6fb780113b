#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsDatabaseConfiguration.h"

// The default configuration of the statistics database, used by every later opening: the file
// "default.realm" in the application data folder, schema version 2. A file of an older version
// is brought up to date in place when it is opened (missing tables and columns are added with
// their defaults); the file is never deleted for it.
class DBMigrationManager
{
public:
    static constexpr const char* kFileName = "default.realm";
    static constexpr int kSchemaVersion = 2;

    DBMigrationManager() = delete;

    // Makes the configuration above the default. Does not open the database.
    static void setup();
    // The same with the file in another folder (tests and tools).
    static void setup(const QString& folder);

    // The configuration set by setup(); before that, the one setup() would set.
    static StatsDatabaseConfiguration defaultConfiguration();
};
