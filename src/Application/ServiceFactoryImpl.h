#pragma once

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/ErrorHandlerFactoryImpl.h"
#include "Library/BusinessLogic/Services/Alert/AlertServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/FundData/FundDataServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Indices/IndicesServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/News/NewsServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Pairs/PairsServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Watch/WatchServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistServiceFactoryImpl.h"

// Makes every service new, over its own new transport service and its own mapper: each
// operation is the one of its area's implementation (they share the aggregate's virtual bases
// and so override them), and this class adds none.
class ServiceFactoryImpl : public ServiceFactory,
                           public ErrorHandlerFactoryImpl,
                           public CryptosServiceFactoryImpl,
                           public FundDataServiceFactoryImpl,
                           public IndicesServiceFactoryImpl,
                           public MiniFuturesServiceFactoryImpl,
                           public NewsServiceFactoryImpl,
                           public PairsServiceFactoryImpl,
                           public PerformanceServiceFactoryImpl,
                           public PromotionServiceFactoryImpl,
                           public StatisticsServiceFactoryImpl,
                           public UnderlyingServiceFactoryImpl,
                           public UserServiceFactoryImpl,
                           public WarrantsServiceFactoryImpl,
                           public WatchServiceFactoryImpl,
                           public WatchlistServiceFactoryImpl,
                           public AlertServiceFactoryImpl
{
};
