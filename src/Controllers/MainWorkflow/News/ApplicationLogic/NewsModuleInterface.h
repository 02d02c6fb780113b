#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

#include <QString>

// The news list's presenter as its view controller and table see it. viewDidSetup (every
// appearance) loads the first page again.
class NewsModuleInterface : public BaseModuleInterface
{
public:
    // The last row comes into view.
    virtual void loadNextPage() = 0;
    // A row was tapped: its item's page opens.
    virtual void didSelectNews(const QString& id) = 0;
};
