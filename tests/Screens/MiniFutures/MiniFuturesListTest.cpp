// The mini-futures list as a user meets it, through its real assembly against the local service:
// the filter behind the login gate (the presenter's gate), an underlying's filter, the header
// heights, the empty state, and a list pushed without any set-up.

#include "Auth/LoginScreen.h"
#include "Warrants/ListScreenFixture.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractor.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesPresenter.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderView.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/Interactor/MiniFuturesFilterInteractorInput.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/MiniFuturesFilterPresenter.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterVC.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"

namespace {

using testwait::waitUntil;
using ModuleType = K::MiniFutures::ModuleType;

struct MiniFuturesTraits {
    using VC = MiniFuturesVC;
    using Presenter = MiniFuturesPresenter;
    using Interactor = MiniFuturesInteractor;
    using HeaderView = MiniFuturesHeaderView;
    static constexpr const char* route = "/api/MiniFutures";
};

class MiniFuturesList : public ListScreenTest<MiniFuturesTraits>
{
public:
    // Builds the list as its openers do, pushes it and waits for its first answer.
    void open(std::optional<ModuleType> type, std::optional<QString> productId = std::nullopt)
    {
        clearRequests();
        MiniFuturesModule module = assemblyFactory.makeMiniFuturesAssembly()->buildModule();
        ASSERT_NE(module.input, nullptr);
        if (type) {
            module.input->setModuleType(*type);
        }
        if (productId) {
            module.input->setProductId(*productId);
        }
        show(module.viewController);
    }

    MiniFuturesFilterVC* shownFilter() const { return presentedRoot<MiniFuturesFilterVC>(); }
    std::shared_ptr<MiniFuturesFilterInteractorInput> filterInteractor() const
    {
        auto presenter = std::dynamic_pointer_cast<MiniFuturesFilterPresenter>(shownFilter()->eventHandler);
        return presenter ? presenter->interactor() : nullptr;
    }
};

TEST_F(MiniFuturesList, PagesFollowTheScrollAndATapOpensTheMiniFuturesPage)
{
    open(ModuleType::allMiniFutures);
    ASSERT_EQ(rows(), 20);
    EXPECT_EQ(vc->title(), "Mini Futures");
    EXPECT_EQ(headerHeight(), 102);
    EXPECT_EQ(table()->rectForRow({ 0, 0 }).height(), 49);
    scrollToEnd();
    settle();
    EXPECT_EQ(rows(), 40);
    EXPECT_EQ(pageQueries().size(), 2);

    table()->setContentOffset(QPointF(0, 0));
    KeyWindow::settle();
    const QRectF first = table()->rectForRow({ 0, 0 }).translated(0, -table()->contentOffset().y());
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, first.center().toPoint());
    KeyWindow::settle();
    ASSERT_EQ(navigation->viewControllers().size(), 3);
    EXPECT_NE(navigation->topViewController(), vc);
}

TEST_F(MiniFuturesList, ANonSubscriberLogsInBeforeTheFilterOpensFullScreen)
{
    open(ModuleType::allMiniFutures);
    ASSERT_NE(filterBar(), nullptr);
    tap(filterBar()->filterButton());
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr) << "the login comes first";
    EXPECT_EQ(shownFilter(), nullptr);

    loginscreen::logIn(login);
    ASSERT_TRUE(waitUntil([&] { return shownFilter() != nullptr; }));
    EXPECT_EQ(vc->presentedViewController()->modalPresentationStyle(),
              ui::ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(filterInteractor()->filterModel(), MiniFuturesFilterDomainModel {});
    EXPECT_EQ(filterInteractor()->moduleType(), K::MiniFuturesFilter::ModuleType::miniFutures);
}

TEST_F(MiniFuturesList, AnUnderlyingsListHandsTheFilterOnlyTheUnderlying)
{
    signInOnService();
    open(ModuleType::underlying, QStringLiteral("2001"));
    ASSERT_FALSE(interactor()->filterModel()) << "no saved filter for this underlying";
    tap(filterBar()->filterButton());
    ASSERT_TRUE(waitUntil([&] { return shownFilter() != nullptr; }));
    MiniFuturesFilterDomainModel expected;
    expected.productFilterModel = ProductFilterModel { QStringLiteral("2001"), QString() };
    EXPECT_EQ(filterInteractor()->filterModel(), expected);
    EXPECT_EQ(filterInteractor()->moduleType(), K::MiniFuturesFilter::ModuleType::underlying);
}

TEST_F(MiniFuturesList, AFirstPageWithoutRowsShowsTheEmptyTextUnderTheFilterBarAlone)
{
    fault("GET", "/api/MiniFutures", 200, 1, QJsonArray());
    open(ModuleType::allMiniFutures);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(headerHeight(), 62);
    EXPECT_TRUE(emptyTextShown());
    EXPECT_EQ(emptyText(), "No mini futures found");
}

TEST_F(MiniFuturesList, AListPushedWithoutSetUpSendsNoViewFlagAndNamesTheProductInItsFilterText)
{
    signInOnService();
    open(std::nullopt);
    clearRequests();
    MiniFuturesFilterDomainModel filter;
    filter.productFilterModel = ProductFilterModel { QStringLiteral("2001"), QStringLiteral("Alpenwerk") };
    presenter()->filterApplied(filter);
    EXPECT_EQ(rows(), 0) << "emptied before the new first page arrives";
    settle();
    ASSERT_EQ(pageQueries().size(), 1);
    EXPECT_FALSE(pageQueries().front().contains("miniFuturesView"));
    EXPECT_EQ(pageQueries().front().value("filter.productId"), "2001");
    ASSERT_NE(filterBar(), nullptr);
    ASSERT_TRUE(filterBar()->filtersAttributedString);
    EXPECT_EQ(filterBar()->filtersAttributedString->text(), filter.attributedDescription(false).text());

    clearRequests();
    tap(filterBar()->resetButton());
    settle();
    ASSERT_EQ(pageQueries().size(), 1);
    EXPECT_FALSE(pageQueries().front().contains("filter.productId"));
}

} // namespace
