#pragma once

#include "Platform/Widgets/IndexPath.h"

#include <vector>

namespace ui {

// What changed in a MemoryStorage, for the list that shows it. Index paths of inserted rows
// are those after the change, of deleted rows those before it.
struct StorageUpdate {
    enum class Kind { reloadAll, insertRows, deleteRows, reloadRows };
    Kind kind = Kind::reloadAll;
    std::vector<IndexPath> rows;
};

} // namespace ui
