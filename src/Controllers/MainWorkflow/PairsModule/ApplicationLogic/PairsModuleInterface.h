#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"
#include "Library/Constants/Pairs.h"

// A page of pairs' presenter as its view controller sees it.
class PairsModuleInterface : public BaseModuleInterface, public VCStateHandler
{
public:
    // A row was tapped: the pair's details open.
    virtual void didSelectPair(const K::Pairs::PairType& pair) = 0;
};
