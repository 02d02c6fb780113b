#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <QString>

#include <memory>

class NewsDetailsModuleDelegate;

// Leaving the news list: an item opens its news page, pushed on the list's navigation stack.
class NewsWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    // The page of the item, telling `moduleDelegate` (held weakly) that the item was read.
    // Nothing when the list is gone or not on a navigation stack.
    void openNewsDetails(const QString& newsId, std::weak_ptr<NewsDetailsModuleDelegate> moduleDelegate);
};
