#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsDatabaseConfiguration.h"

#include <QSqlDatabase>

#include <functional>
#include <optional>

// The SQLite file behind the statistics store: one table per record type, named after it, with
// one column per property. Opening creates the file (0600) and its folder (0700) when missing,
// restricts an existing file and its side files to this user, creates the tables of a new file
// and brings an older schema up to the configured version (missing tables and columns are added
// with their defaults, nothing is dropped). A file with a newer version, one that is not a
// database, or one that cannot be restricted to this user, does not open.
class StatsDatabase
{
public:
    StatsDatabase() = delete;

    // The open connection of the calling thread, or nothing when the file cannot be used.
    static std::optional<QSqlDatabase> open(const StatsDatabaseConfiguration& configuration);

    // Runs the work in one write transaction: committed when it answers true, rolled back when it
    // answers false or the commit fails. Answers whether it was committed.
    static bool write(QSqlDatabase& database, const std::function<bool()>& work);
};
