#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Cryptos/CryptosTransportService.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"

#include <memory>

class CryptosScreenContentService : public CryptosContentService
{
public:
    // The batch period of the live prices, in seconds.
    static constexpr double kUpdatesInterval = 1.0;

    CryptosScreenContentService(NativeJSONMapper jsonMapper, std::shared_ptr<CryptosTransportService> transportService,
                                std::unique_ptr<SocketsFacade> socketFacade);

    void loadCryptos(std::function<void(Rows)> success, ErrorHandler failure) override;
    void loadCrypto(qint64 id, std::function<void(CryptoDetailsDTO)> success, ErrorHandler failure) override;
    void startUpdates(const std::vector<qint64>& ids, std::function<void(std::vector<ProductUpdateModel>)> onUpdate,
                      ErrorHandler onError) override;

    // Orders the records by name (a missing name as the empty text), comparing the canonically
    // composed texts code point by code point, without case folding or locale rules; records
    // with equal names keep their order.
    static void sortByName(std::vector<CryptoDTO>& cryptos);

private:
    NativeJSONMapper jsonMapper_;
    std::shared_ptr<CryptosTransportService> transportService_;
    std::unique_ptr<SocketsFacade> socketFacade_;
};
