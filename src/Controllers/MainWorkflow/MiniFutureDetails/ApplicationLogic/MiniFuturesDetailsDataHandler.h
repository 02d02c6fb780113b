#pragma once

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsViewModel.h"
#include "Library/BaseModule/BaseViewInterface.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"

#include <optional>
#include <vector>

namespace ui {
class Button;
}

// What the mini-future details data provider tells its page, on the main thread: the loaded
// record, each batch of live prices, and (through the page's loading indicator and error display)
// the end of a request. A watchlist answer writes the page's record and its button directly.
class MiniFuturesDetailsDataHandler : public BaseViewInterface
{
public:
    virtual void didLoadMiniFuture(const MiniFutureDomainModel& miniFuture) = 0;
    virtual void didReceiveUpdates(const std::vector<ProductUpdateModel>& updates) = 0;

    // The page's own copy of the record; none until the record has loaded.
    virtual std::optional<MiniFutureDetailsViewModel>& viewModel() = 0;
    // The bar's watchlist button; null until the view has loaded.
    virtual ui::Button* watchlistNavigationButton() const = 0;
};
