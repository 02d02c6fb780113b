#pragma once

#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

// The bank's warrants. Every stream issues its request when subscribed and delivers on the main
// thread.
class WarrantsContentService
{
public:
    virtual ~WarrantsContentService() = default;

    // One page of the list for the finished query (filter, product and paging keys).
    virtual Single<std::vector<WarrantDomainModel>> loadWarrants(const QJsonObject& parameters) = 0;
    virtual Single<std::optional<WarrantDomainModel>> loadWarrant(const QString& id) = 0;
    virtual Single<FilterRangesDomainModel> loadFilterRanges(const std::optional<QString>& productId) = 0;
    // None when the subscriber saved no filter worth applying.
    virtual Single<std::optional<FilterDomainModel>> loadUserFilter(const std::optional<QString>& productId) = 0;
    // Sorted as MostActiveOrder says, on the decoding thread with the reading.
    virtual Single<std::vector<WarrantDomainModel>> loadMostActiveWarrants() = 0;
};
