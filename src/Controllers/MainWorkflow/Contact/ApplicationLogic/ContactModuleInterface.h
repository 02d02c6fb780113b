#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

// The contact page's presenter as its view controller sees it: viewDidSetup fills the page,
// backSelected pops it.
class ContactModuleInterface : public BaseModuleInterface
{
};
