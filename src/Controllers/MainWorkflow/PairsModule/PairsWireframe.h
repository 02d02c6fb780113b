#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/Constants/Pairs.h"

#include <QtGlobal>

// Leaves a page of pairs for a pair's details, pushed on the navigation of the page's parent.
class PairsWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    void openPairDetails(qint64 id, K::Pairs::ContentType type);
};
