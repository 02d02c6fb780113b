#include "Application/AssemblyFactoryImpl.h"

#include "Controllers/MainWorkflow/TabBar/TabBarAssemblyImpl.h"
#include "Controllers/Placeholders/AuthAssemblyImpl.h"
#include "Controllers/Placeholders/CryptosAssembly.h"
#include "Controllers/Placeholders/PlaceholderAcceptingDisclaimerAssembly.h"
#include "Controllers/Placeholders/PlaceholderAssembly.h"
#include "Controllers/Placeholders/PlaceholderMoreAssembly.h"
#include "Controllers/Placeholders/AlertsAssembly.h"
#include "Controllers/Placeholders/ContactAssembly.h"
#include "Controllers/Placeholders/DisclaimersAssembly.h"
#include "Controllers/Placeholders/EquitiesAssembly.h"
#include "Controllers/Placeholders/FilterAssembly.h"
#include "Controllers/Placeholders/FundsListAssembly.h"
#include "Controllers/Placeholders/InternationalMarketsAssembly.h"
#include "Controllers/Placeholders/LandscapeChartAssembly.h"
#include "Controllers/Placeholders/MarketsAssembly.h"
#include "Controllers/Placeholders/MiniFutureDetailsAssembly.h"
#include "Controllers/Placeholders/MiniFuturesAssembly.h"
#include "Controllers/Placeholders/MiniFuturesFilterAssembly.h"
#include "Controllers/Placeholders/MostActiveAssembly.h"
#include "Controllers/Placeholders/NewsAssembly.h"
#include "Controllers/Placeholders/NewsDetailsAssembly.h"
#include "Controllers/Placeholders/PairsAssembly.h"
#include "Controllers/Placeholders/PerformanceAssembly.h"
#include "Controllers/Placeholders/PromotionPageAssembly.h"
#include "Controllers/Placeholders/SetAlertAssembly.h"
#include "Controllers/Placeholders/SettingsAssembly.h"
#include "Controllers/Placeholders/StockDetailsAssembly.h"
#include "Controllers/Placeholders/UnderlyingsListAssembly.h"
#include "Controllers/Placeholders/WarrantDetailsAssembly.h"
#include "Controllers/Placeholders/WarrantsAssembly.h"
#include "Controllers/Placeholders/WatchlistAssembly.h"
#include "Controllers/Placeholders/WebAssembly.h"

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
    return placeholder<ContactAssembly>(this, serviceFactory(), "Contact");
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
    return placeholder<PairsAssembly>(this, serviceFactory(), "Currency pair");
}

std::unique_ptr<PerformanceAssembly> AssemblyFactoryImpl::makePerformanceAssembly()
{
    return placeholder<PerformanceAssembly>(this, serviceFactory(), "Performance");
}

std::unique_ptr<PromotionPageAssembly> AssemblyFactoryImpl::makePromotionPageAssembly()
{
    return placeholder<PromotionPageAssembly>(this, serviceFactory(), "Promotion");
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
    return placeholder<StockDetailsAssembly>(this, serviceFactory(), "Product details");
}

std::unique_ptr<UnderlyingsListAssembly> AssemblyFactoryImpl::makeUnderlyingsListAssembly()
{
    return placeholder<UnderlyingsListAssembly>(this, serviceFactory(), "Shares");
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
