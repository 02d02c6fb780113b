/*
 * Assembles the watch data service from four content services, each made by a temporary factory of
 * its own area. Each factory is destroyed at the end of its statement, while the service it made
 * lives on in a local until it is handed over.
 */
#include "Library/BusinessLogic/Services/Watch/WatchServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/News/NewsServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataServiceImpl.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistServiceFactoryImpl.h"

std::unique_ptr<WatchAppDataService> WatchServiceFactoryImpl::makeWatchAppDataService()
{
    // One statement each: the order of a call's arguments is unspecified, the build order is not.
    auto indices = IndicesServiceFactoryImpl().makeIndicesContentService();
    // The content service headers are included because these unique_ptr locals need complete types
    // for their destruction.
    auto underlyings = UnderlyingServiceFactoryImpl().makeUnderlyingContentService();
    auto watchlist = WatchlistServiceFactoryImpl().makeWatchlistContentService();
    auto news = NewsServiceFactoryImpl().makeNewsContentService();
    // The four pointer types differ, so arguments in the wrong order would not compile.
    return std::make_unique<WatchAppDataServiceImpl>(std::move(indices), std::move(underlyings), std::move(watchlist),
                                                     std::move(news));
}
