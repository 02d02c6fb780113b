/*
 * Declares the title service, which joins a transport service that makes the requests with a
 * mapper that reads the replies.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/TitleData/TitleDataTransportService.h"
#include "Library/BusinessLogic/Services/TitleData/TitleDataContentService.h"

#include <memory>

class TitleDataContentServiceImpl : public TitleDataContentService
{
public:
    TitleDataContentServiceImpl(std::shared_ptr<TitleDataTransportService> transportService, NativeJSONMapper mapper);

    Single<TitleDomainModel> loadETFTitle() override;
    Single<TitleDomainModel> loadMutualFundsTitle() override;

private:
    std::shared_ptr<TitleDataTransportService> transportService_;
    /* Both loads use this one mapper, so changing its decoder affects both titles. */
    NativeJSONMapper mapper_;
};
