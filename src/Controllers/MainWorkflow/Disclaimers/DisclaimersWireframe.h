#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

class Disclaimer;

class DisclaimersWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    // Pushes a web page with the document under its title; a document the application does not
    // carry gives an untitled, empty page.
    void openDisclaimer(const Disclaimer& disclaimer);
};
