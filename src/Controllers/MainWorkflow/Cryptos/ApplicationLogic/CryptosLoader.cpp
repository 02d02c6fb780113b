/*
 * Forwards a load to the content service and sorts out its result. Rows go straight to the
 * caller's success closure. A failure goes to failed(), which may schedule a retry and then asks
 * the error handler what to do. The handler can call back into showNoConnectionState(), and only
 * there does the caller's failure closure run.
 */
#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosLoader.h"

#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Library/Logger/Logger.h"

CryptosLoader::CryptosLoader(std::unique_ptr<CryptosContentService> contentService,
                             std::unique_ptr<VyxErrorsHandler> errorHandler)
    : contentService_(std::move(contentService))
    , errorHandler_(std::move(errorHandler))
    , retry_(nullptr, {}, {})
    , self_(std::make_shared<CryptosLoader*>(this))
{
}

CryptosLoader::~CryptosLoader()
{
    *self_ = nullptr;
}

void CryptosLoader::loadCryptos(Success success, Failure failure)
{
    // The service may answer after the loader is destroyed. The destructor clears the shared
    // address, and both answers then return without touching anything.
    std::weak_ptr<CryptosLoader*> weakSelf = self_;
    contentService_->loadCryptos(
        [weakSelf, success](Rows rows) {
            const auto self = weakSelf.lock();
            if (!self || !*self) {
                return;
            }
            (*self)->errorHandler_->setDataLoadedOnce(true);
            if (success) {
                success(std::move(rows));
            }
        },
        [weakSelf, success, failure](ErrorBuilder error) {
            const auto self = weakSelf.lock();
            if (self && *self) {
                (*self)->failed(error, success, failure);
            }
        });
}

void CryptosLoader::failed(const ErrorBuilder& error, const Success& success, const Failure& failure)
{
    // The retry is arranged before the handler is asked, and the failure is still handled at once.
    // The next attempt gets the same closures, so a later success reaches the original caller.
    if (!NetworkReachability::isConnected()) {
        Logger::log(
            [&] {
                return QStringLiteral("Was received an error while loading Cryptos data. The loading would restart "
                                      "after 3 seconds. The error: ")
                    + error.localizedDescription();
            },
            Logger::LogType::default_, Logger::Level::error);
        retry_.retryWhileOffline([this, success, failure] { loadCryptos(success, failure); });
    }
    // The handler's callback carries only the error, so the closure of this load is parked here
    // for the length of the call. Clearing it afterwards keeps a later callback from running an
    // old load's closure.
    handledFailure_ = failure;
    errorHandler_->handle(error, this);
    handledFailure_ = nullptr;
}

void CryptosLoader::showNoConnectionState(const ErrorBuilder& error)
{
    Logger::log(
        [&] {
            return QStringLiteral("Was received the error which related with connection: ")
                + error.localizedDescription();
        },
        Logger::LogType::default_, Logger::Level::info);
    // Empty when no failure is being handled or the caller passed no closure; calling an empty
    // std::function would throw.
    if (handledFailure_) {
        handledFailure_(error);
    }
}
