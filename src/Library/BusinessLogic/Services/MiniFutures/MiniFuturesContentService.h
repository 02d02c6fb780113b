#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

// The bank's mini-futures. Every stream issues its request when subscribed and delivers on the
// main thread.
class MiniFuturesContentService
{
public:
    virtual ~MiniFuturesContentService() = default;

    // One page of the list for the finished query (filter, product and paging keys).
    virtual Single<std::vector<MiniFutureDomainModel>> loadMiniFutures(const QJsonObject& parameters) = 0;
    virtual Single<std::optional<MiniFutureDomainModel>> loadMiniFuture(const QString& id) = 0;
    virtual Single<MiniFuturesFilterRangesDomainModel> loadFilterRanges(const std::optional<QString>& productId) = 0;
    // None when the subscriber saved no filter worth applying.
    virtual Single<std::optional<MiniFuturesFilterDomainModel>>
    loadUserFilter(const std::optional<QString>& productId) = 0;
};
