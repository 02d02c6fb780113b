#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/BaseModule/SafariPageWireframe.h"

// Leaving the promotion page: closing it, or opening a web page above it (the page stays).
class PromotionPageWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    // Opens the address outside the application; text that is no web address opens nothing.
    void openExternalPage(const QString& urlString);

private:
    SafariPageWireframe safariWireframe_;
};
