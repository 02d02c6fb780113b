#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"

namespace K::Warrants {

QString name(ModuleType type)
{
    switch (type) {
    case ModuleType::allWarrantsList: return QStringLiteral("allWarrantsList");
    }
    return {};
}

} // namespace K::Warrants
