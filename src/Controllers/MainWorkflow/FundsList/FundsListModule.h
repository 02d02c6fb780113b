#pragma once

#include <memory>

class FundsListModuleInterface;
class FundsListVC;

// A built fund list: its presenter, for the screen that embeds it, and its view controller, owned
// by the caller until it shows it.
struct FundsListModule {
    std::shared_ptr<FundsListModuleInterface> input;
    FundsListVC* vc = nullptr;
};
