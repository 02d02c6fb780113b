#pragma once

#include "Application/Watch/WatchAppDataAdapter.h"

class WatchAppDataAdapterImpl : public WatchAppDataAdapter
{
};
