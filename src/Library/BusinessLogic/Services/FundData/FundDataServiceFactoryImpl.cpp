/*
 * Wires the fund services together. The list provider receives three content services, for funds,
 * candles and titles, and each of them gets its own transport service and mapper. The separate
 * fund content service is built just like the provider's fund part.
 */
#include "Library/BusinessLogic/Services/FundData/FundDataServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentServiceImpl.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentServiceImpl.h"
#include "Library/BusinessLogic/Services/FundData/FundsDataProviderImpl.h"
#include "Library/BusinessLogic/Services/TitleData/TitleDataContentServiceImpl.h"

// The factory keeps no copy of the shared pointers made here; they are handed to the provider,
// which keeps the three services alive for as long as it needs them.
std::unique_ptr<FundsDataProvider> FundDataServiceFactoryImpl::makeFundsDataProvider()
{
    // Candle records hold no dates: their mapper keeps the default decoder.
    return std::make_unique<FundsDataProviderImpl>(
        std::make_shared<FundDataContentServiceImpl>(std::make_shared<FundDataTransportService>(),
                                                     NativeJSONMapper(JSONDecoder::secondsSince1970())),
        std::make_shared<CandlestickDataContentServiceImpl>(std::make_shared<CandlestickDataTransportService>(),
                                                            NativeJSONMapper(JSONDecoder())),
        std::make_shared<TitleDataContentServiceImpl>(std::make_shared<TitleDataTransportService>(),
                                                      NativeJSONMapper(JSONDecoder::secondsSince1970())));
}

std::unique_ptr<FundDataContentService> FundDataServiceFactoryImpl::makeFundDataContentService()
{
    // Uses the same decoder as the fund part of the provider, so that the dates of a fund read
    // alike in a list and on a detail page.
    return std::make_unique<FundDataContentServiceImpl>(std::make_shared<FundDataTransportService>(),
                                                        NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
