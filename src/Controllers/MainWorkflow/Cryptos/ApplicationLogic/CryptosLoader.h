#pragma once

#include "Library/BaseModule/ErrorHandlingTarget.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"

#include <functional>
#include <memory>

class VyxErrorsHandler;

// Loads the cryptocurrency rows: after a failure while offline it tries again 3.0 seconds later
// (one attempt pending at most), and every failure goes to its own error handler, which is bound
// to no screen, so its alerts appear over whatever is on top. The failure closure runs only when
// the handler asks for the no-connection state (no connection before any successful load).
// Main thread only.
class CryptosLoader : public ErrorHandlingTarget
{
public:
    using Rows = CryptosContentService::Rows;
    using Success = std::function<void(Rows)>;
    using Failure = std::function<void(const ErrorBuilder&)>;

    CryptosLoader(std::unique_ptr<CryptosContentService> contentService,
                  std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~CryptosLoader() override;

    void loadCryptos(Success success, Failure failure);

    CryptosContentService& contentService() const { return *contentService_; }
    VyxErrorsHandler& errorHandler() const { return *errorHandler_; }
    bool isRetryPending() const { return retry_.isRetryPending(); }

    // The handler's no-connection state: logged, then the failure closure of the failed load.
    void showNoConnectionState(const ErrorBuilder& error) override;

private:
    void failed(const ErrorBuilder& error, const Success& success, const Failure& failure);

    std::unique_ptr<CryptosContentService> contentService_;
    std::unique_ptr<VyxErrorsHandler> errorHandler_;
    // Only its offline retry is used: it has no feed and is never started.
    LiveListUpdates retry_;
    // The failure closure of the failure being handled.
    Failure handledFailure_;
    // Lets the service's answers find out whether the loader is still there.
    std::shared_ptr<CryptosLoader*> self_;
};
