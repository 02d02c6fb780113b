#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

#include <QString>
#include <QUrl>

// The web page's presenter, as its view controller and its builder's configuration see it.
class WebModuleInterface : public BaseModuleInterface
{
public:
    // Titles the page and keeps the document's address; called before the page's view loads
    // (the address is read when it has loaded). A page never configured stays untitled and empty.
    virtual void configure(const QString& title, const QUrl& url) = 0;
    // Opens an address of the document outside the application (web addresses only).
    virtual void openLink(const QString& urlString) = 0;
};
