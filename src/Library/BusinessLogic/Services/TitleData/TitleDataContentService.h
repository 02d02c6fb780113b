#pragma once

#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/Constants/Errors/Single.h"

// The title banners of the two fund lists. Every stream issues its request when subscribed and
// delivers on the main thread.
class TitleDataContentService
{
public:
    virtual ~TitleDataContentService() = default;

    virtual Single<TitleDomainModel> loadETFTitle() = 0;
    virtual Single<TitleDomainModel> loadMutualFundsTitle() = 0;
};
