#include "Application/AssemblyFactoryImpl.h"

#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerAssemblyImpl.h"
#include "Controllers/EntranceFlow/Auth/AuthAssemblyImpl.h"
#include "Controllers/MainWorkflow/Alerts/AlertsAssemblyImpl.h"
#include "Controllers/MainWorkflow/Contact/ContactAssemblyImpl.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssemblyImpl.h"
#include "Controllers/MainWorkflow/Equities/EquitiesAssemblyImpl.h"
#include "Controllers/MainWorkflow/Filter/FilterAssemblyImpl.h"
#include "Controllers/MainWorkflow/FundsList/FundsListAssemblyImpl.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsAssemblyImpl.h"
#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartAssemblyImpl.h"
#include "Controllers/MainWorkflow/MarketsModule/MarketsAssemblyImpl.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssemblyImpl.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssemblyImpl.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssemblyImpl.h"
#include "Controllers/MainWorkflow/MoreModule/MoreAssemblyImpl.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveAssemblyImpl.h"
#include "Controllers/MainWorkflow/News/NewsAssemblyImpl.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssemblyImpl.h"
#include "Controllers/MainWorkflow/PairsModule/PairsAssemblyImpl.h"
#include "Controllers/MainWorkflow/Performance/PerformanceAssemblyImpl.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssemblyImpl.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssemblyImpl.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsAssemblyImpl.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssemblyImpl.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssemblyImpl.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssemblyImpl.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssemblyImpl.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssemblyImpl.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/MainWorkflow/Watchlist/WatchlistAssemblyImpl.h"
#include "Controllers/MainWorkflow/Web/WebAssemblyImpl.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateNotifierImp.h"

AssemblyFactoryImpl::AssemblyFactoryImpl(std::shared_ptr<ServiceFactory> serviceFactory,
                                         std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier)
    : serviceFactory_(std::move(serviceFactory))
    , newsUpdateNotifier_(std::move(newsUpdateNotifier))
{
}

AssemblyFactoryImpl::AssemblyFactoryImpl(std::shared_ptr<ServiceFactory> serviceFactory)
    : AssemblyFactoryImpl(std::move(serviceFactory), std::make_shared<NewsUpdateNotifierImp>())
{
}

AssemblyFactoryImpl::~AssemblyFactoryImpl() = default;

std::unique_ptr<AcceptingDisclaimerAssembly> AssemblyFactoryImpl::makeAcceptingDisclaimerAssembly()
{
    return std::make_unique<AcceptingDisclaimerAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<AuthAssembly> AssemblyFactoryImpl::makeAuthAssembly()
{
    return std::make_unique<AuthAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<CryptosAssembly> AssemblyFactoryImpl::makeCryptosAssembly()
{
    return std::make_unique<CryptosAssembly>(this, serviceFactory());
}

std::unique_ptr<MoreAssembly> AssemblyFactoryImpl::makeMoreAssembly()
{
    return std::make_unique<MoreAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<TabBarAssembly> AssemblyFactoryImpl::makeTabBarAssembly()
{
    return std::make_unique<TabBarAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<AlertsAssembly> AssemblyFactoryImpl::makeAlertsAssembly()
{
    return std::make_unique<AlertsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<ContactAssembly> AssemblyFactoryImpl::makeContactAssembly()
{
    return std::make_unique<ContactAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<DisclaimersAssembly> AssemblyFactoryImpl::makeDisclaimersAssembly()
{
    return std::make_unique<DisclaimersAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<EquitiesAssembly> AssemblyFactoryImpl::makeEquitiesAssembly()
{
    return std::make_unique<EquitiesAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<FilterAssembly> AssemblyFactoryImpl::makeFilterAssembly()
{
    return std::make_unique<FilterAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<FundsListAssembly> AssemblyFactoryImpl::makeFundsListAssembly()
{
    return std::make_unique<FundsListAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<InternationalMarketsAssembly> AssemblyFactoryImpl::makeInternationalMarketsAssembly()
{
    return std::make_unique<InternationalMarketsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<LandscapeChartAssembly> AssemblyFactoryImpl::makeLandscapeChartAssembly()
{
    return std::make_unique<LandscapeChartAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<MarketsAssembly> AssemblyFactoryImpl::makeMarketsAssembly()
{
    return std::make_unique<MarketsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<MiniFutureDetailsAssembly> AssemblyFactoryImpl::makeMiniFutureDetailsAssembly()
{
    return std::make_unique<MiniFutureDetailsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<MiniFuturesAssembly> AssemblyFactoryImpl::makeMiniFuturesAssembly()
{
    return std::make_unique<MiniFuturesAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<MiniFuturesFilterAssembly> AssemblyFactoryImpl::makeMiniFuturesFilterAssembly()
{
    return std::make_unique<MiniFuturesFilterAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<MostActiveAssembly> AssemblyFactoryImpl::makeMostActiveAssembly()
{
    return std::make_unique<MostActiveAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<NewsAssembly> AssemblyFactoryImpl::makeNewsAssembly()
{
    return std::make_unique<NewsAssemblyImpl>(this, serviceFactory(), newsUpdateNotifier());
}

std::unique_ptr<NewsDetailsAssembly> AssemblyFactoryImpl::makeNewsDetailsAssembly()
{
    return std::make_unique<NewsDetailsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<PairsAssembly> AssemblyFactoryImpl::makePairsAssembly()
{
    return std::make_unique<PairsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<PerformanceAssembly> AssemblyFactoryImpl::makePerformanceAssembly()
{
    return std::make_unique<PerformanceAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<PromotionPageAssembly> AssemblyFactoryImpl::makePromotionPageAssembly()
{
    return std::make_unique<PromotionPageAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<SetAlertAssembly> AssemblyFactoryImpl::makeSetAlertAssembly()
{
    return std::make_unique<SetAlertAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<SettingsAssembly> AssemblyFactoryImpl::makeSettingsAssembly()
{
    return std::make_unique<SettingsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<StockDetailsAssembly> AssemblyFactoryImpl::makeStockDetailsAssembly()
{
    return std::make_unique<StockDetailsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<UnderlyingsListAssembly> AssemblyFactoryImpl::makeUnderlyingsListAssembly()
{
    return std::make_unique<UnderlyingsListAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<WarrantDetailsAssembly> AssemblyFactoryImpl::makeWarrantDetailsAssembly()
{
    return std::make_unique<WarrantDetailsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<WarrantsAssembly> AssemblyFactoryImpl::makeWarrantsAssembly()
{
    return std::make_unique<WarrantsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<WatchlistAssembly> AssemblyFactoryImpl::makeWatchlistAssembly()
{
    return std::make_unique<WatchlistAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<WebAssembly> AssemblyFactoryImpl::makeWebAssembly()
{
    return std::make_unique<WebAssemblyImpl>(this, serviceFactory());
}

ui::ViewController* AssemblyFactoryImpl::makeLogsVC()
{
    return new LogsVC(serviceFactory()->makeErrorHandler(), serviceFactory());
}
