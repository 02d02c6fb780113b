#pragma once

#include "Library/BusinessLogic/Models/Products/Disclaimer.h"

#include <vector>

class DisclaimersInteractorInput
{
public:
    virtual ~DisclaimersInteractorInput() = default;

    virtual const std::vector<Disclaimer>& disclaimers() const = 0;
    // Hands the list to the output at once.
    virtual void loadDisclaimers() = 0;
};
