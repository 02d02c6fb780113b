#pragma once

#include <QString>

namespace ui {
class ViewController;
}

// Opens external pages outside the application. Only web addresses (https, http) are opened;
// anything else is ignored and logged.
class SafariPageWireframe
{
public:
    // Whether the text was a web address that was handed on.
    bool open(const QString& urlString, ui::ViewController* from);
};
