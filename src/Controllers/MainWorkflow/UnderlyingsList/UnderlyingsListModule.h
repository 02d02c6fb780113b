#pragma once

#include <memory>

class UnderlyingsListModuleInterface;
class UnderlyingsListVC;

// A built share list: its presenter, for the screen that embeds it, and its view controller,
// owned by the caller until it shows it.
struct UnderlyingsListModule {
    std::shared_ptr<UnderlyingsListModuleInterface> input;
    UnderlyingsListVC* vc = nullptr;
};
