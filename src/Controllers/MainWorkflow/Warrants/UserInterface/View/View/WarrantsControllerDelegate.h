#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

// What the warrants list's table tells its view controller.
class WarrantsControllerDelegate
{
public:
    virtual ~WarrantsControllerDelegate() = default;

    // A row was tapped: its warrant.
    virtual void warrantSelected(const WarrantDomainModel& warrant) = 0;
    // The table was scrolled to within two screens of its end.
    virtual void loadNextPage() = 0;
};
