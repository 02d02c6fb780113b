#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The menu asks nothing of its screen beyond what every screen answers: its rows come from the
// storage its table controller shows.
class MoreViewInterface : public BaseViewInterface
{
};
