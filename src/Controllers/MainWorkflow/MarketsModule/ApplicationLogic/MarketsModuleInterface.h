#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

// The Markets tab's presenter as its view controller sees it: viewDidSetup sets the pages up.
class MarketsModuleInterface : public BaseModuleInterface
{
};
