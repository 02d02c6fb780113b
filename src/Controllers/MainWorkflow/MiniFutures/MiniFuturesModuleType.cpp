/*
 * Maps each list kind to the text of its enumerator.
 */
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"

namespace K::MiniFutures {

QString name(ModuleType type)
{
    switch (type) {
    case ModuleType::allMiniFutures: return QStringLiteral("allMiniFutures");
    case ModuleType::underlying: return QStringLiteral("underlying");
    }
    // Reached only by a value outside the enumeration, which gives a null string.
    return {};
}

} // namespace K::MiniFutures
