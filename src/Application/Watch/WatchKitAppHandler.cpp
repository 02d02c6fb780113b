#include "WatchKitAppHandler.h"

#include "Application/Watch/WatchAppDataAdapter.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/WatchSession.h"

WatchKitAppHandler::WatchKitAppHandler(WatchSession* session, std::unique_ptr<WatchAppDataService> dataService,
                                       std::unique_ptr<WatchAppDataAdapter> adapter)
    : dataService_(std::move(dataService))
    , session_(session)
    , adapter_(std::move(adapter))
{
}

WatchKitAppHandler::~WatchKitAppHandler()
{
    if (session_ && session_->delegate() == this) {
        session_->setDelegate(nullptr);
    }
}

void WatchKitAppHandler::sessionActivationDidComplete(bool activated)
{
    Logger::log(activated ? QStringLiteral("Watch session activated") : QStringLiteral("Watch session not activated"),
                Logger::LogType::default_, Logger::Level::info);
}
