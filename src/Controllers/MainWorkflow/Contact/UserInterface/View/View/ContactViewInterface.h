#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The contact page as its presenter sees it: the common requests only.
class ContactViewInterface : public BaseViewInterface
{
};
