#pragma once

#include "Platform/Widgets/IndexPath.h"

#include <vector>

namespace ui {

// What changed in a MemoryStorage, for the list that shows it. Index paths of inserted rows
// are those after the change, of deleted rows those before it. A move names two rows: where
// the item was, then where it is now (both as the list counts them at that moment). A header
// update names the sections whose header models changed; their rows did not.
struct StorageUpdate {
    enum class Kind { reloadAll, insertRows, deleteRows, reloadRows, moveRow, reloadHeaders };
    Kind kind = Kind::reloadAll;
    std::vector<IndexPath> rows;
    std::vector<int> sections;
};

// Where a row is after the row at `from` moved to `to` (the rows between shift by one).
inline IndexPath indexPathAfterMove(const IndexPath& path, const IndexPath& from, const IndexPath& to)
{
    if (path == from) {
        return to;
    }
    IndexPath moved = path;
    if (path.section == from.section && path.row > from.row) {
        --moved.row;
    }
    if (moved.section == to.section && moved.row >= to.row) {
        ++moved.row;
    }
    return moved;
}

} // namespace ui
