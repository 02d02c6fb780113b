/*
 * Wires up the two pair services, giving each a fresh transport service of its family and a mapper
 * built on the seconds-since-1970 decoder.
 */
#include "Library/BusinessLogic/Services/Pairs/PairsServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Pairs/CurrencyPairContentServiceImp.h"
#include "Library/BusinessLogic/Services/Pairs/PreciousMetalContentServiceImp.h"

std::unique_ptr<PairContentService> PairsServiceFactoryImpl::makeCurrencyPairContentService()
{
    // The caller owns the result through the interface; deleting it there is sound because
    // PairContentService has a virtual destructor.
    return std::make_unique<CurrencyPairContentServiceImp>(std::make_shared<CurrencyPairTransportService>(),
                                                           NativeJSONMapper(JSONDecoder::secondsSince1970()));
}

std::unique_ptr<PairContentService> PairsServiceFactoryImpl::makePreciousMetalContentService()
{
    return std::make_unique<PreciousMetalContentServiceImp>(std::make_shared<PreciousMetalTransportService>(),
                                                            NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
