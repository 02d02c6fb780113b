/*
 * Spells each kind of detail page as fixed, untranslated text. The texts are written out by hand,
 * so renaming an enumerator does not change its text, and a new kind needs its own case.
 */
#include "Library/Constants/StockDetails.h"

namespace K::StockDetails {

QString name(ModuleType::Kind kind)
{
    switch (kind) {
    case ModuleType::Kind::fundInfo: return QStringLiteral("fundInfo");
    case ModuleType::Kind::underlyingInfo: return QStringLiteral("underlyingInfo");
    case ModuleType::Kind::indexInfo: return QStringLiteral("indexInfo");
    case ModuleType::Kind::currencyPairInfo: return QStringLiteral("currencyPairInfo");
    case ModuleType::Kind::preciousMetalInfo: return QStringLiteral("preciousMetalInfo");
    case ModuleType::Kind::cryptoInfo: return QStringLiteral("cryptoInfo");
    }
    // Only a value outside the enumeration gets here.
    return {};
}

} // namespace K::StockDetails
