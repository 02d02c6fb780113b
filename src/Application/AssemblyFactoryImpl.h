#pragma once

#include "Controllers/ModuleBase/AssemblyFactory.h"

// Makes every module's assembly new, over this factory and its service factory; the news lists
// also get its news-update notifier.
class AssemblyFactoryImpl : public AssemblyFactory
{
public:
    AssemblyFactoryImpl(std::shared_ptr<ServiceFactory> serviceFactory,
                        std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier);
    // With a notifier of its own, which no news notification reaches.
    explicit AssemblyFactoryImpl(std::shared_ptr<ServiceFactory> serviceFactory);
    ~AssemblyFactoryImpl() override;

    ServiceFactory* serviceFactory() const override { return serviceFactory_.get(); }
    std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier() const override { return newsUpdateNotifier_; }

    std::unique_ptr<AcceptingDisclaimerAssembly> makeAcceptingDisclaimerAssembly() override;
    std::unique_ptr<AlertsAssembly> makeAlertsAssembly() override;
    std::unique_ptr<AuthAssembly> makeAuthAssembly() override;
    std::unique_ptr<ContactAssembly> makeContactAssembly() override;
    std::unique_ptr<CryptosAssembly> makeCryptosAssembly() override;
    std::unique_ptr<DisclaimersAssembly> makeDisclaimersAssembly() override;
    std::unique_ptr<EquitiesAssembly> makeEquitiesAssembly() override;
    std::unique_ptr<FilterAssembly> makeFilterAssembly() override;
    std::unique_ptr<FundsListAssembly> makeFundsListAssembly() override;
    std::unique_ptr<InternationalMarketsAssembly> makeInternationalMarketsAssembly() override;
    std::unique_ptr<LandscapeChartAssembly> makeLandscapeChartAssembly() override;
    std::unique_ptr<MarketsAssembly> makeMarketsAssembly() override;
    std::unique_ptr<MiniFutureDetailsAssembly> makeMiniFutureDetailsAssembly() override;
    std::unique_ptr<MiniFuturesAssembly> makeMiniFuturesAssembly() override;
    std::unique_ptr<MiniFuturesFilterAssembly> makeMiniFuturesFilterAssembly() override;
    std::unique_ptr<MoreAssembly> makeMoreAssembly() override;
    std::unique_ptr<MostActiveAssembly> makeMostActiveAssembly() override;
    std::unique_ptr<NewsAssembly> makeNewsAssembly() override;
    std::unique_ptr<NewsDetailsAssembly> makeNewsDetailsAssembly() override;
    std::unique_ptr<PairsAssembly> makePairsAssembly() override;
    std::unique_ptr<PerformanceAssembly> makePerformanceAssembly() override;
    std::unique_ptr<PromotionPageAssembly> makePromotionPageAssembly() override;
    std::unique_ptr<SetAlertAssembly> makeSetAlertAssembly() override;
    std::unique_ptr<SettingsAssembly> makeSettingsAssembly() override;
    std::unique_ptr<StockDetailsAssembly> makeStockDetailsAssembly() override;
    std::unique_ptr<TabBarAssembly> makeTabBarAssembly() override;
    std::unique_ptr<UnderlyingsListAssembly> makeUnderlyingsListAssembly() override;
    std::unique_ptr<WarrantDetailsAssembly> makeWarrantDetailsAssembly() override;
    std::unique_ptr<WarrantsAssembly> makeWarrantsAssembly() override;
    std::unique_ptr<WatchlistAssembly> makeWatchlistAssembly() override;
    std::unique_ptr<WebAssembly> makeWebAssembly() override;

    ui::ViewController* makeLogsVC() override;

private:
    std::shared_ptr<ServiceFactory> serviceFactory_;
    std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier_;
};
