#pragma once

#include <QString>

// The mini-futures list's constants.
namespace K::MiniFutures {

// Which mini-futures a list shows.
enum class ModuleType {
    // Every mini-future, as the More menu opens the list.
    allMiniFutures,
    // The mini-futures on one underlying (a detail page's mini-futures page).
    underlying,
};

// The case's name, as the code spells it.
QString name(ModuleType type);

} // namespace K::MiniFutures
