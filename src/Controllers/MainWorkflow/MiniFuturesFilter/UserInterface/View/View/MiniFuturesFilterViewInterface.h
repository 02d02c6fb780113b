#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The mini-futures filter as its presenter sees it: errors, the loading indicator and whether the
// rows were shown once (the rows reach the table through the data source's storage).
class MiniFuturesFilterViewInterface : public BaseViewInterface
{
};
