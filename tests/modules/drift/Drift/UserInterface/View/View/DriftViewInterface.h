#pragma once

#include "Controllers/Base/BaseViewInterface.h"

class DriftViewInterface : public BaseViewInterface
{
};
