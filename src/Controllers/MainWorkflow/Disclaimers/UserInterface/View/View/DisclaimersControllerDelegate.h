#pragma once

#include "Platform/Widgets/IndexPath.h"

class DisclaimersControllerDelegate
{
public:
    virtual ~DisclaimersControllerDelegate() = default;

    // A row was tapped (its selection already cleared).
    virtual void didSelectRow(const ui::IndexPath& indexPath) = 0;
};
