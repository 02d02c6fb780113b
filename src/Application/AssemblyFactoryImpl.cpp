#include "Application/AssemblyFactoryImpl.h"

#include "Controllers/EntranceFlow/Auth/AuthAssemblyImpl.h"
#include "Controllers/MainWorkflow/Alerts/AlertsAssembly.h"
#include "Controllers/MainWorkflow/Contact/ContactAssemblyImpl.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssembly.h"
#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "Controllers/MainWorkflow/Filter/FilterAssembly.h"
#include "Controllers/MainWorkflow/FundsList/FundsListAssembly.h"
#include "Controllers/MainWorkflow/InternationalMarkets/InternationalMarketsAssembly.h"
#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartAssembly.h"
#include "Controllers/MainWorkflow/Markets/MarketsAssembly.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssembly.h"
#include "Controllers/MainWorkflow/MostActive/MostActiveAssembly.h"
#include "Controllers/MainWorkflow/News/NewsAssembly.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/MainWorkflow/PairsModule/PairsAssemblyImpl.h"
#include "Controllers/MainWorkflow/Performance/PerformanceAssembly.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssemblyImpl.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/MainWorkflow/Settings/SettingsAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssemblyImpl.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssemblyImpl.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssemblyImpl.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Watchlist/WatchlistAssembly.h"
#include "Controllers/MainWorkflow/Web/WebAssembly.h"
#include "Controllers/Placeholders/PlaceholderAcceptingDisclaimerAssembly.h"
#include "Controllers/Placeholders/PlaceholderAssembly.h"
#include "Controllers/Placeholders/PlaceholderMoreAssembly.h"

namespace {

// A module that is not built yet: a placeholder screen with the module's name.
template<typename Interface>
std::unique_ptr<Interface> placeholder(AssemblyFactory* factory, ServiceFactory* services, const char* name)
{
    return std::make_unique<PlaceholderAssembly<Interface>>(factory, services, QString::fromUtf8(name));
}

} // namespace

AssemblyFactoryImpl::AssemblyFactoryImpl(std::shared_ptr<ServiceFactory> serviceFactory)
    : serviceFactory_(std::move(serviceFactory))
{
}

AssemblyFactoryImpl::~AssemblyFactoryImpl() = default;

std::unique_ptr<AcceptingDisclaimerAssembly> AssemblyFactoryImpl::makeAcceptingDisclaimerAssembly()
{
    return std::make_unique<PlaceholderAcceptingDisclaimerAssembly>(this, serviceFactory());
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
    return std::make_unique<PlaceholderMoreAssembly>(this, serviceFactory());
}

std::unique_ptr<TabBarAssembly> AssemblyFactoryImpl::makeTabBarAssembly()
{
    return std::make_unique<TabBarAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<AlertsAssembly> AssemblyFactoryImpl::makeAlertsAssembly()
{
    return placeholder<AlertsAssembly>(this, serviceFactory(), "Alerts");
}

std::unique_ptr<ContactAssembly> AssemblyFactoryImpl::makeContactAssembly()
{
    return std::make_unique<ContactAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<DisclaimersAssembly> AssemblyFactoryImpl::makeDisclaimersAssembly()
{
    return placeholder<DisclaimersAssembly>(this, serviceFactory(), "Disclaimers");
}

std::unique_ptr<EquitiesAssembly> AssemblyFactoryImpl::makeEquitiesAssembly()
{
    return placeholder<EquitiesAssembly>(this, serviceFactory(), "Equities & Funds");
}

std::unique_ptr<FilterAssembly> AssemblyFactoryImpl::makeFilterAssembly()
{
    return placeholder<FilterAssembly>(this, serviceFactory(), "Warrants filter");
}

std::unique_ptr<FundsListAssembly> AssemblyFactoryImpl::makeFundsListAssembly()
{
    return placeholder<FundsListAssembly>(this, serviceFactory(), "Funds");
}

std::unique_ptr<InternationalMarketsAssembly> AssemblyFactoryImpl::makeInternationalMarketsAssembly()
{
    return placeholder<InternationalMarketsAssembly>(this, serviceFactory(), "International markets");
}

std::unique_ptr<LandscapeChartAssembly> AssemblyFactoryImpl::makeLandscapeChartAssembly()
{
    return placeholder<LandscapeChartAssembly>(this, serviceFactory(), "Chart");
}

std::unique_ptr<MarketsAssembly> AssemblyFactoryImpl::makeMarketsAssembly()
{
    return placeholder<MarketsAssembly>(this, serviceFactory(), "Markets");
}

std::unique_ptr<MiniFutureDetailsAssembly> AssemblyFactoryImpl::makeMiniFutureDetailsAssembly()
{
    return placeholder<MiniFutureDetailsAssembly>(this, serviceFactory(), "Mini-future details");
}

std::unique_ptr<MiniFuturesAssembly> AssemblyFactoryImpl::makeMiniFuturesAssembly()
{
    return placeholder<MiniFuturesAssembly>(this, serviceFactory(), "Mini-futures");
}

std::unique_ptr<MiniFuturesFilterAssembly> AssemblyFactoryImpl::makeMiniFuturesFilterAssembly()
{
    return placeholder<MiniFuturesFilterAssembly>(this, serviceFactory(), "Mini-futures filter");
}

std::unique_ptr<MostActiveAssembly> AssemblyFactoryImpl::makeMostActiveAssembly()
{
    return placeholder<MostActiveAssembly>(this, serviceFactory(), "Most active");
}

std::unique_ptr<NewsAssembly> AssemblyFactoryImpl::makeNewsAssembly()
{
    return placeholder<NewsAssembly>(this, serviceFactory(), "News");
}

std::unique_ptr<NewsDetailsAssembly> AssemblyFactoryImpl::makeNewsDetailsAssembly()
{
    return placeholder<NewsDetailsAssembly>(this, serviceFactory(), "News details");
}

std::unique_ptr<PairsAssembly> AssemblyFactoryImpl::makePairsAssembly()
{
    return std::make_unique<PairsAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<PerformanceAssembly> AssemblyFactoryImpl::makePerformanceAssembly()
{
    return placeholder<PerformanceAssembly>(this, serviceFactory(), "Performance");
}

std::unique_ptr<PromotionPageAssembly> AssemblyFactoryImpl::makePromotionPageAssembly()
{
    return std::make_unique<PromotionPageAssemblyImpl>(this, serviceFactory());
}

std::unique_ptr<SetAlertAssembly> AssemblyFactoryImpl::makeSetAlertAssembly()
{
    return placeholder<SetAlertAssembly>(this, serviceFactory(), "Set alert");
}

std::unique_ptr<SettingsAssembly> AssemblyFactoryImpl::makeSettingsAssembly()
{
    return placeholder<SettingsAssembly>(this, serviceFactory(), "Settings");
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
    return placeholder<WarrantDetailsAssembly>(this, serviceFactory(), "Warrant details");
}

std::unique_ptr<WarrantsAssembly> AssemblyFactoryImpl::makeWarrantsAssembly()
{
    return placeholder<WarrantsAssembly>(this, serviceFactory(), "Warrants");
}

std::unique_ptr<WatchlistAssembly> AssemblyFactoryImpl::makeWatchlistAssembly()
{
    return placeholder<WatchlistAssembly>(this, serviceFactory(), "Watchlist");
}

std::unique_ptr<WebAssembly> AssemblyFactoryImpl::makeWebAssembly()
{
    return placeholder<WebAssembly>(this, serviceFactory(), "Web page");
}
