#pragma once

#include <QString>

// The warrants list's constants.
namespace K::Warrants {

// Which warrants a list shows.
enum class ModuleType {
    // Every warrant, as the More menu opens the list.
    allWarrantsList,
    // The warrants on one product (a detail page's warrants page).
    productWarrants,
    // The top warrants on one product, filtered by the opener (the performance page).
    topWarrants,
};

// The case's name, as the code spells it.
QString name(ModuleType type);

} // namespace K::Warrants
