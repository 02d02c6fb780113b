#pragma once

#include "Library/Constants/More.h"

class MoreControllerDelegate
{
public:
    virtual ~MoreControllerDelegate() = default;

    // A row was tapped (its selection already cleared).
    virtual void didSelect(K::More::Module module) = 0;
};
