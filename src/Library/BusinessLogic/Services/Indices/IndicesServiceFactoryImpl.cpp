/*
 * Builds an index content service with a transport service of its own and a mapper that reads
 * dates as seconds since 1970.
 */
#include "Library/BusinessLogic/Services/Indices/IndicesServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Indices/IndicesContentServiceImpl.h"

std::unique_ptr<IndicesContentService> IndicesServiceFactoryImpl::makeIndicesContentService()
{
    return std::make_unique<IndicesContentServiceImpl>(std::make_shared<IndicesTransportService>(),
                                                       NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
