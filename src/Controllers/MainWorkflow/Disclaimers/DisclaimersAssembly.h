#pragma once

namespace ui {
class ViewController;
}

// Builds the list of the legal documents the application carries. The caller owns the returned
// controller until it shows it (it pushes it onto its navigation controller).
class DisclaimersAssembly
{
public:
    virtual ~DisclaimersAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
