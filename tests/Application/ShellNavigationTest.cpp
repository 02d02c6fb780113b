#include "ShellFixture.h"

#include "Application/FirstScreenLaunch.h"
#include "Application/RootWireframe.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerVC.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Watchlist/WatchlistAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Controllers/Placeholders/PlaceholderAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionContentService.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataServiceImpl.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/NavigationController.h"
#include "Screens/Auth/LoginScreen.h"
#include "Screens/ScreenFixture.h"

#include <QPushButton>

#include <functional>
#include <set>

namespace {

// Over the local service, so that a login reaches the real token endpoint.
class LoginGate : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        presenter = new ui::ViewController();
        keyWindow->window->setRootViewController(presenter);
        KeyWindow::settle();
        gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory.makeAuthAssembly());
        gate->setOnAuthPresented([this] { ++authPresented; });
        gate->setOnClose([this] { ++closed; });
    }

    AuthVC* login() const { return qobject_cast<AuthVC*>(presenter->presentedViewController()); }

    ui::ViewController* presenter = nullptr;
    std::unique_ptr<RequiredAuthorizationWireframeImpl> gate;
    int actions = 0;
    int authPresented = 0;
    int closed = 0;
};

} // namespace

TEST_F(LoginGate, SubscriberRunsTheActionWithoutLogin)
{
    signInAs(AuthStatus::subscriber);
    gate->performAuthorized(presenter, [this] { ++actions; });
    KeyWindow::settle();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(login(), nullptr);
    EXPECT_EQ(authPresented, 0);
}

TEST_F(LoginGate, TokenWithoutSubscriberStatusGetsTheLoginThenTheActionAfterIt)
{
    signInAs(AuthStatus::notConfirmed);
    gate->performAuthorized(presenter, [this] { ++actions; });
    KeyWindow::settle();
    ASSERT_NE(login(), nullptr);
    EXPECT_EQ(authPresented, 1);
    EXPECT_EQ(actions, 0);

    loginscreen::logIn(login());
    ASSERT_TRUE(spinUntil([this] { return actions == 1; }));
    KeyWindow::settle();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(login(), nullptr);
}

TEST_F(LoginGate, LeavingTheLoginRunsCloseAndNeverTheAction)
{
    gate->performAuthorized(presenter, [this] { ++actions; });
    KeyWindow::settle();
    ASSERT_NE(login(), nullptr);
    loginscreen::tapClose(login());
    KeyWindow::settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(login(), nullptr);
}

TEST_F(ShellFixture, FactoriesMakeNewObjectsCarryingTheirOwnPair)
{
    auto first = assemblyFactory.makeWarrantsAssembly();
    auto second = assemblyFactory.makeWarrantsAssembly();
    EXPECT_NE(first.get(), second.get());
    auto* base = dynamic_cast<BaseAssembly*>(first.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->assemblyFactory(), &assemblyFactory);
    EXPECT_EQ(base->serviceFactory(), assemblyFactory.serviceFactory());
    auto cryptos = assemblyFactory.makeCryptosAssembly();
    EXPECT_EQ(cryptos->assemblyFactory(), &assemblyFactory);

    ServiceFactory* services = assemblyFactory.serviceFactory();
    auto handlerA = services->makeErrorHandler();
    auto handlerB = services->makeErrorHandler();
    auto* implA = dynamic_cast<VyxErrorsHandlerImpl*>(handlerA.get());
    auto* implB = dynamic_cast<VyxErrorsHandlerImpl*>(handlerB.get());
    ASSERT_TRUE(implA && implB);
    EXPECT_NE(implA->appActivityService(), implB->appActivityService());
    EXPECT_FALSE(implA->dataLoadedOnce());
    EXPECT_FALSE(implA->onDataLoaded());
    EXPECT_FALSE(implA->isTopVCBlock());

    EXPECT_NE(services->makeNewsContentService().get(), nullptr);
    auto newsA = services->makeNewsContentService();
    auto newsB = services->makeNewsContentService();
    EXPECT_NE(newsA.get(), newsB.get());
    auto cryptosA = services->makeCryptosContentService();
    auto cryptosB = services->makeCryptosContentService();
    EXPECT_NE(cryptosA.get(), cryptosB.get());

    // The other areas' operations, as the screens reach them through the aggregate.
    struct Row {
        const char* operation;
        std::function<std::shared_ptr<void>(ServiceFactory&)> make;
    };
    const Row rows[] = {
        { "statistics content",
          [](ServiceFactory& f) { return std::shared_ptr<void>(f.makeStatisticsContentService()); } },
        { "app activity", [](ServiceFactory& f) { return std::shared_ptr<void>(f.makeAppActivityService()); } },
        { "promotion content",
          [](ServiceFactory& f) { return std::shared_ptr<void>(f.makePromotionContentService()); } },
        { "indices content", [](ServiceFactory& f) { return std::shared_ptr<void>(f.makeIndicesContentService()); } },
        { "underlying content",
          [](ServiceFactory& f) { return std::shared_ptr<void>(f.makeUnderlyingContentService()); } },
        { "watchlist content",
          [](ServiceFactory& f) { return std::shared_ptr<void>(f.makeWatchlistContentService()); } },
        { "watch data", [](ServiceFactory& f) { return std::shared_ptr<void>(f.makeWatchAppDataService()); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        const std::shared_ptr<void> made = row.make(*services);
        const std::shared_ptr<void> madeAgain = row.make(*services);
        EXPECT_NE(made, nullptr);
        EXPECT_NE(made, madeAgain);
    }
}

// The four content services of a watch data service are made for it alone.
TEST_F(ShellFixture, EachWatchDataServiceHasContentServicesOfItsOwn)
{
    ServiceFactory* services = assemblyFactory.serviceFactory();
    const auto first = services->makeWatchAppDataService();
    const auto second = services->makeWatchAppDataService();
    std::set<const void*> contentServices;
    for (const WatchAppDataService* made : { first.get(), second.get() }) {
        const auto* watch = dynamic_cast<const WatchAppDataServiceImpl*>(made);
        ASSERT_NE(watch, nullptr);
        for (const void* contentService : { static_cast<const void*>(watch->indicesContentService()),
                                            static_cast<const void*>(watch->underlyingContentService()),
                                            static_cast<const void*>(watch->watchlistContentService()),
                                            static_cast<const void*>(watch->newsContentService()) }) {
            EXPECT_NE(contentService, nullptr);
            contentServices.insert(contentService);
        }
    }
    EXPECT_EQ(contentServices.size(), 8u);
}

TEST_F(ShellFixture, PlaceholderModulesShowTheirNames)
{
    PlaceholderAssembly<WatchlistAssembly> assembly(&assemblyFactory, assemblyFactory.serviceFactory(),
                                                    QStringLiteral("Watchlist"));
    ui::ViewController* watchlist = assembly.buildModule();
    auto* placeholder = qobject_cast<PlaceholderVC*>(watchlist);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->moduleName(), QStringLiteral("Watchlist"));
    EXPECT_EQ(placeholder->title(), QStringLiteral("Watchlist"));
    delete watchlist;
}

namespace {

class FirstScreen : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        root = std::make_unique<RootWireframe>(&assemblyFactory, keyWindow.window.get());
        root->onMainWorkFlow = [this](bool afterDisclaimer) { mainWorkflowRuns.append(afterDisclaimer); };
        UserDefaults::standard().remove(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey));
    }
    void TearDown() override
    {
        keyWindow.window->setRootViewController(nullptr);
        UserDefaults::standard().remove(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey));
        ShellFixture::TearDown();
    }

    std::unique_ptr<RootWireframe> root;
    QList<bool> mainWorkflowRuns;
};

} // namespace

TEST_F(FirstScreen, FirstStartShowsDisclaimerAndAcceptingShowsTabBar)
{
    UserDefaults::standard().setBool(QString::fromLatin1(FirstScreenLaunch::kNoInternetAlertKey), true);
    FirstScreenLaunch::resetNoInternetAlert();
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QString::fromLatin1(FirstScreenLaunch::kNoInternetAlertKey)));

    FirstScreenLaunch::chooseFirstScreen(*root);
    KeyWindow::settle();
    auto* navigation = qobject_cast<ui::NavigationController*>(keyWindow.window->rootViewController());
    ASSERT_NE(navigation, nullptr);
    auto* disclaimer = qobject_cast<AcceptingDisclaimerVC*>(navigation->topViewController());
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_TRUE(mainWorkflowRuns.isEmpty());

    auto buttons = disclaimer->view()->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    buttons.first()->click();
    KeyWindow::settle();
    auto* tabBar = qobject_cast<TabBarVC*>(keyWindow.window->rootViewController());
    ASSERT_NE(tabBar, nullptr);
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    EXPECT_EQ(mainWorkflowRuns, QList<bool> { true });
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey)));
}

TEST_F(FirstScreen, AcceptedDisclaimerShowsTabBarAtOnce)
{
    UserDefaults::standard().setBool(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey), true);
    FirstScreenLaunch::chooseFirstScreen(*root);
    KeyWindow::settle();
    EXPECT_NE(qobject_cast<TabBarVC*>(keyWindow.window->rootViewController()), nullptr);
    EXPECT_EQ(mainWorkflowRuns, QList<bool> { false });
}

TEST_F(FirstScreen, WithoutWindowNothingIsShown)
{
    RootWireframe windowless(&assemblyFactory, nullptr);
    windowless.showMainWorkflow();
    windowless.showAcceptingDisclaimer();
    EXPECT_EQ(keyWindow.window->rootViewController(), nullptr);
}
