#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"

#include <QString>

namespace ui {
class ViewController;
}

// The cryptocurrency list's builder; until the list exists, a placeholder screen with its name.
class CryptosAssembly : public BaseAssembly
{
public:
    static constexpr const char* kModuleName = "Cryptocurrencies";

    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule();
};
