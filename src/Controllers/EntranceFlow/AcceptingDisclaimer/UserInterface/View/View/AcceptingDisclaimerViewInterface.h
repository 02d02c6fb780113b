#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <QUrl>

#include <optional>

class AcceptingDisclaimerViewInterface : public BaseViewInterface
{
public:
    // Loads the document into the terms area; without a location the area stays empty.
    virtual void show(const std::optional<QUrl>& url) = 0;
};
