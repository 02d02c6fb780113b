/*
 * Receives the documents from the interactor, during the loadDisclaimers() call itself.
 */
#pragma once

#include "Library/BusinessLogic/Models/Products/Disclaimer.h"

#include <vector>

class DisclaimersInteractorOutput
{
public:
    virtual ~DisclaimersInteractorOutput() = default;

    virtual void didLoad(const std::vector<Disclaimer>& disclaimers) = 0;
};
