/*
 * Abstract factory that hands out one assembly per module, so a screen can be opened by code that
 * sees only the assembly's interface. A wireframe or builder asks for an assembly, calls its build
 * method with any configuration and gets a view controller to show, as the details pages do for
 * the alert editor. Assemblies come back as unique pointers and belong to the caller, while the
 * service factory comes back as a plain pointer. The types are only declared here, so including
 * this header does not pull in the modules themselves.
 */
#pragma once

#include <memory>

// Declarations are enough for the signatures below, but a caller that lets a returned unique
// pointer go must include that assembly's own header, because deleting through the pointer needs
// the complete type.
class AcceptingDisclaimerAssembly;
class AlertsAssembly;
class AuthAssembly;
class ContactAssembly;
class CryptosAssembly;
class DisclaimersAssembly;
class EquitiesAssembly;
class FilterAssembly;
class FundsListAssembly;
class InternationalMarketsAssembly;
class LandscapeChartAssembly;
class MarketsAssembly;
class MiniFutureDetailsAssembly;
class MiniFuturesAssembly;
class MiniFuturesFilterAssembly;
class MoreAssembly;
class MostActiveAssembly;
class NewsAssembly;
class NewsDetailsAssembly;
class NewsUpdateSubscribe;
class PairsAssembly;
class PerformanceAssembly;
class PromotionPageAssembly;
class ServiceFactory;
class SetAlertAssembly;
class SettingsAssembly;
class StockDetailsAssembly;
class TabBarAssembly;
class UnderlyingsListAssembly;
class WarrantDetailsAssembly;
class WarrantsAssembly;
class WatchlistAssembly;
class WebAssembly;

namespace ui {
class ViewController;
}

// Makes the assembly of any module, so that one module opens another without knowing how it is
// built. Every call makes a new assembly over this factory and its service factory.
class AssemblyFactory
{
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~AssemblyFactory() = default;

    // Returned as a plain pointer, unlike the notifier below, whose ownership is shared with
    // whoever asks for it.
    virtual ServiceFactory* serviceFactory() const = 0;
    // The notifier whose news updates the news lists made by this factory subscribe to.
    virtual std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier() const = 0;

    virtual std::unique_ptr<AcceptingDisclaimerAssembly> makeAcceptingDisclaimerAssembly() = 0;
    virtual std::unique_ptr<AlertsAssembly> makeAlertsAssembly() = 0;
    // The filtered-list builder passes this result straight into the login gate of the list's
    // wireframe.
    virtual std::unique_ptr<AuthAssembly> makeAuthAssembly() = 0;
    virtual std::unique_ptr<ContactAssembly> makeContactAssembly() = 0;
    virtual std::unique_ptr<CryptosAssembly> makeCryptosAssembly() = 0;
    virtual std::unique_ptr<DisclaimersAssembly> makeDisclaimersAssembly() = 0;
    virtual std::unique_ptr<EquitiesAssembly> makeEquitiesAssembly() = 0;
    virtual std::unique_ptr<FilterAssembly> makeFilterAssembly() = 0;
    virtual std::unique_ptr<FundsListAssembly> makeFundsListAssembly() = 0;
    virtual std::unique_ptr<InternationalMarketsAssembly> makeInternationalMarketsAssembly() = 0;
    virtual std::unique_ptr<LandscapeChartAssembly> makeLandscapeChartAssembly() = 0;
    virtual std::unique_ptr<MarketsAssembly> makeMarketsAssembly() = 0;
    virtual std::unique_ptr<MiniFutureDetailsAssembly> makeMiniFutureDetailsAssembly() = 0;
    virtual std::unique_ptr<MiniFuturesAssembly> makeMiniFuturesAssembly() = 0;
    virtual std::unique_ptr<MiniFuturesFilterAssembly> makeMiniFuturesFilterAssembly() = 0;
    virtual std::unique_ptr<MoreAssembly> makeMoreAssembly() = 0;
    virtual std::unique_ptr<MostActiveAssembly> makeMostActiveAssembly() = 0;
    virtual std::unique_ptr<NewsAssembly> makeNewsAssembly() = 0;
    virtual std::unique_ptr<NewsDetailsAssembly> makeNewsDetailsAssembly() = 0;
    virtual std::unique_ptr<PairsAssembly> makePairsAssembly() = 0;
    virtual std::unique_ptr<PerformanceAssembly> makePerformanceAssembly() = 0;
    virtual std::unique_ptr<PromotionPageAssembly> makePromotionPageAssembly() = 0;
    // The details pages' wireframe uses this result as a temporary: the assembly is gone once
    // buildModule has returned, so the controller it built must not depend on it.
    virtual std::unique_ptr<SetAlertAssembly> makeSetAlertAssembly() = 0;
    virtual std::unique_ptr<SettingsAssembly> makeSettingsAssembly() = 0;
    virtual std::unique_ptr<StockDetailsAssembly> makeStockDetailsAssembly() = 0;
    virtual std::unique_ptr<TabBarAssembly> makeTabBarAssembly() = 0;
    virtual std::unique_ptr<UnderlyingsListAssembly> makeUnderlyingsListAssembly() = 0;
    virtual std::unique_ptr<WarrantDetailsAssembly> makeWarrantDetailsAssembly() = 0;
    virtual std::unique_ptr<WarrantsAssembly> makeWarrantsAssembly() = 0;
    virtual std::unique_ptr<WatchlistAssembly> makeWatchlistAssembly() = 0;
    virtual std::unique_ptr<WebAssembly> makeWebAssembly() = 0;

    // The log screen, with an error handler of its own; the caller owns it until it shows it.
    virtual ui::ViewController* makeLogsVC() = 0;
};
