/*
 * Implements the fund streams over a shared transport service and a mapper held by value. It
 * stores no reply, so a second call to a load asks the transport service again.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/FundData/FundDataTransportService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"

#include <memory>

class FundDataContentServiceImpl : public FundDataContentService
{
public:
    /* The transport service must not be null: the loads dereference it without a check. */
    FundDataContentServiceImpl(std::shared_ptr<FundDataTransportService> transportService, NativeJSONMapper mapper);

    Single<std::vector<FundDomainModel>> loadETFs() override;
    Single<std::vector<FundDomainModel>> loadMutualFunds() override;
    Single<std::optional<FundDomainModel>> loadFund(const QString& id) override;

private:
    std::shared_ptr<FundDataTransportService> transportService_;
    NativeJSONMapper mapper_;
};
