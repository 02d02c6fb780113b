#pragma once

#include "Controllers/Base/BaseViewInterface.h"

class HomeViewInterface : public BaseViewInterface
{
};
