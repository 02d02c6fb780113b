/*
 * Assembles the underlying services with their transport services and mappers. The data provider
 * is composed of three content services, for shares, candles and indices, and its share service
 * comes from the factory's own maker method, so both products read shares the same way.
 */
#include "Library/BusinessLogic/Services/Underlying/UnderlyingServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingsDataProviderImpl.h"

std::unique_ptr<UnderlyingContentService> UnderlyingServiceFactoryImpl::makeUnderlyingContentService()
{
    return std::make_unique<UnderlyingContentServiceImpl>(std::make_shared<UnderlyingTransportService>(),
                                                          NativeJSONMapper(JSONDecoder::secondsSince1970()));
}

// Nothing is shared between two providers: each call builds all three content services anew. The
// share service arrives as a unique_ptr and becomes shared when it is passed to the provider's
// constructor.
std::unique_ptr<UnderlyingsDataProvider> UnderlyingServiceFactoryImpl::makeUnderlyingsDataProvider()
{
    // Candle records hold no dates: their mapper keeps the default decoder.
    return std::make_unique<UnderlyingsDataProviderImpl>(
        makeUnderlyingContentService(),
        std::make_shared<CandlestickDataContentServiceImpl>(std::make_shared<CandlestickDataTransportService>(),
                                                            NativeJSONMapper(JSONDecoder())),
        std::make_shared<IndicesContentServiceImpl>(std::make_shared<IndicesTransportService>(),
                                                    NativeJSONMapper(JSONDecoder::secondsSince1970())));
}
