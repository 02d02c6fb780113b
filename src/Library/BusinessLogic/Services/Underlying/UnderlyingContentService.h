#pragma once

#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <QString>

#include <optional>
#include <vector>

// The shares of the two domestic lists and single shares. Every stream issues its request when
// subscribed and delivers on the main thread.
class UnderlyingContentService
{
public:
    virtual ~UnderlyingContentService() = default;

    virtual Single<std::vector<UnderlyingDomainModel>> loadSMIUnderlyings() = 0;
    virtual Single<std::vector<UnderlyingDomainModel>> loadMidCapUnderlyings() = 0;
    virtual Single<std::optional<UnderlyingDomainModel>> loadUnderlying(const QString& id) = 0;
};
