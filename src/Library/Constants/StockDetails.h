#pragma once

#include <QString>

// The detail pages of single products.
namespace K::StockDetails {

// Which product a detail page shows: its kind and its identifier, as the lists and the push
// messages send it.
struct ModuleType {
    enum class Kind { fundInfo, underlyingInfo, indexInfo, currencyPairInfo, preciousMetalInfo, cryptoInfo };

    Kind kind = Kind::underlyingInfo;
    QString id;

    static ModuleType fundInfo(QString id) { return { Kind::fundInfo, std::move(id) }; }
    static ModuleType underlyingInfo(QString id) { return { Kind::underlyingInfo, std::move(id) }; }
    static ModuleType indexInfo(QString id) { return { Kind::indexInfo, std::move(id) }; }
    static ModuleType currencyPairInfo(QString id) { return { Kind::currencyPairInfo, std::move(id) }; }
    static ModuleType preciousMetalInfo(QString id) { return { Kind::preciousMetalInfo, std::move(id) }; }
    static ModuleType cryptoInfo(QString id) { return { Kind::cryptoInfo, std::move(id) }; }

    friend bool operator==(const ModuleType&, const ModuleType&) = default;
};

// The kind's name as written above ("indexInfo").
QString name(ModuleType::Kind kind);

} // namespace K::StockDetails
