#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"

// What the mini-futures list's table tells its view controller.
class MiniFuturesControllerDelegate
{
public:
    virtual ~MiniFuturesControllerDelegate() = default;

    // A row was tapped: its mini-future.
    virtual void miniFutureSelected(const MiniFutureDomainModel& miniFuture) = 0;
    // The table was scrolled to within two screens of its end.
    virtual void loadNextPage() = 0;
};
