/*
 * Builds a news content service whose transport service is given the query key of the product
 * filter.
 */
#include "Library/BusinessLogic/Services/News/NewsServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/News/NewsContentServiceImpl.h"

std::unique_ptr<NewsContentService> NewsServiceFactoryImpl::makeNewsContentService()
{
    return std::make_unique<NewsContentServiceImpl>(
        std::make_shared<NewsTransportService>(QString::fromLatin1(kProductIdsKey)),
        NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
