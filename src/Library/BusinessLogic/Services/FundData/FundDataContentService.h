#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <QString>

#include <optional>
#include <vector>

// The exchange-traded and mutual funds and single funds. Every stream issues its request when
// subscribed and delivers on the main thread.
class FundDataContentService
{
public:
    virtual ~FundDataContentService() = default;

    virtual Single<std::vector<FundDomainModel>> loadETFs() = 0;
    virtual Single<std::vector<FundDomainModel>> loadMutualFunds() = 0;
    virtual Single<std::optional<FundDomainModel>> loadFund(const QString& id) = 0;
};
