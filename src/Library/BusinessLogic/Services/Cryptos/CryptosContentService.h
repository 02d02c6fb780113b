#pragma once

#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <functional>
#include <memory>
#include <vector>

// The cryptocurrencies: the list rows, the details of one cryptocurrency and the live prices of
// the list. Each operation starts its work at once and answers through its closures, always by
// a later dispatch to the main thread, never from within the call.
class CryptosContentService
{
public:
    using Rows = std::vector<std::shared_ptr<CryptosListItemViewModel>>;
    using ErrorHandler = std::function<void(ErrorBuilder)>;

    virtual ~CryptosContentService() = default;

    // One row per cryptocurrency, ordered by name.
    virtual void loadCryptos(std::function<void(Rows)> success, ErrorHandler failure) = 0;
    virtual void loadCrypto(qint64 id, std::function<void(CryptoDetailsDTO)> success, ErrorHandler failure) = 0;
    // Follows the prices of the given cryptocurrencies, replacing what an earlier call followed
    // and its closures; runs until the next call or until the service goes.
    virtual void startUpdates(const std::vector<qint64>& ids,
                              std::function<void(std::vector<ProductUpdateModel>)> onUpdate, ErrorHandler onError)
        = 0;
};
