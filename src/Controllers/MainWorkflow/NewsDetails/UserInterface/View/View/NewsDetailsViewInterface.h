#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <QDateTime>
#include <QString>

// The news page as its presenter sees it: the common requests, the headline in the header band
// and the publication date as the badge on the right of the navigation bar.
class NewsDetailsViewInterface : public BaseViewInterface
{
public:
    virtual void showHeadline(const QString& headline) = 0;
    virtual void showPublishDate(const QDateTime& date) = 0;
};
