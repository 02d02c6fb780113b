#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <QString>
#include <QUrl>

class WebViewInterface : public BaseViewInterface
{
public:
    // The page's title (the navigation bar's).
    virtual void setPageTitle(const QString& title) = 0;
    // Loads the document into the page's web view (60-second time-out).
    virtual void load(const QUrl& url) = 0;
};
