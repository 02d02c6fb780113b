#pragma once

#include "Library/BaseModule/ErrorHandlerFactory.h"
#include "Library/BusinessLogic/Services/Alert/AlertServiceFactory.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosServiceFactory.h"
#include "Library/BusinessLogic/Services/FundData/FundDataServiceFactory.h"
#include "Library/BusinessLogic/Services/Indices/IndicesServiceFactory.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesServiceFactory.h"
#include "Library/BusinessLogic/Services/News/NewsServiceFactory.h"
#include "Library/BusinessLogic/Services/Pairs/PairsServiceFactory.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceServiceFactory.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionServiceFactory.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsServiceFactory.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingServiceFactory.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactory.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsServiceFactory.h"
#include "Library/BusinessLogic/Services/Watch/WatchServiceFactory.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistServiceFactory.h"

// Every factory a module may need, in one: the error handlers and each feature area's services.
// It declares nothing of its own. A screen adds its operations to the factory of its area (next
// to the area's services); a new area adds one base here and its implementation as one base of
// ServiceFactoryImpl. The bases are virtual, so that each area's implementation is the final
// overrider of its area's operations.
class ServiceFactory : public virtual ErrorHandlerFactory,
                       public virtual CryptosServiceFactory,
                       public virtual FundDataServiceFactory,
                       public virtual IndicesServiceFactory,
                       public virtual MiniFuturesServiceFactory,
                       public virtual NewsServiceFactory,
                       public virtual PairsServiceFactory,
                       public virtual PerformanceServiceFactory,
                       public virtual PromotionServiceFactory,
                       public virtual StatisticsServiceFactory,
                       public virtual UnderlyingServiceFactory,
                       public virtual UserServiceFactory,
                       public virtual WarrantsServiceFactory,
                       public virtual WatchServiceFactory,
                       public virtual WatchlistServiceFactory,
                       public virtual AlertServiceFactory
{
};
