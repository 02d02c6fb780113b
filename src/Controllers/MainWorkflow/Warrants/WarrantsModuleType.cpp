/*
 * Turns a list kind into its name.
 */
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"

namespace K::Warrants {

QString name(ModuleType type)
{
    switch (type) {
    case ModuleType::allWarrantsList: return QStringLiteral("allWarrantsList");
    case ModuleType::productWarrants: return QStringLiteral("productWarrants");
    case ModuleType::topWarrants: return QStringLiteral("topWarrants");
    }
    // Reached only for a value outside the enumerators. The switch has no default, so compilers
    // can warn when a new kind lacks a case.
    return {};
}

} // namespace K::Warrants
