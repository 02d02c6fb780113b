#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"

// The cryptocurrency list's assembly: its factories only. Whoever shows the list makes the view
// model with the service factory (CryptosListViewModel) and hosts its view (CryptosListController).
class CryptosAssembly : public BaseAssembly
{
public:
    using BaseAssembly::BaseAssembly;
};
