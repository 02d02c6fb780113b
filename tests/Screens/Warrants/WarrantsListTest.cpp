// The warrants list as a user meets it, through its real assembly against the local service:
// paging while scrolling, the filter behind the login gate, applied filters and resets, the
// header heights of the list kinds and the empty state.

#include "Auth/LoginScreen.h"
#include "Warrants/ListScreenFixture.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterPresenter.h"
#include "Controllers/MainWorkflow/Filter/ApplicationLogic/Interactor/FilterInteractorInput.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterVC.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractor.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsPresenter.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderView.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QTest>

namespace {

using testwait::waitUntil;
using ModuleType = K::Warrants::ModuleType;

// Binds the shared fixture to the warrants classes. The fixture casts to these types at run time,
// so a type that doesn't match the assembled module shows up as a null pointer in the helpers, not
// as a compile error.
struct WarrantsTraits {
    using VC = WarrantsVC;
    using Presenter = WarrantsPresenter;
    using Interactor = WarrantsInteractor;
    using HeaderView = WarrantsHeaderView;
    // Compared with the recorded requests to pick out the list's own, so it has to be the path the
    // service sees.
    static constexpr const char* route = "/api/Warrants";
};

class WarrantsList : public ListScreenTest<WarrantsTraits>
{
public:
    // Builds the list as its openers do, pushes it and waits for its first answer.
    void open(std::optional<ModuleType> type, std::optional<QString> productId = std::nullopt,
              std::optional<FilterDomainModel> filter = std::nullopt)
    {
        // Cleared before the module is built, so that pageQueries() starts with this list's first
        // request and leaves out those of a list opened earlier in the same test.
        clearRequests();
        WarrantsModule module = assemblyFactory.makeWarrantsAssembly()->buildModule();
        ASSERT_NE(module.input, nullptr);
        // An argument left out skips its setter altogether, leaving the module as the assembly
        // built it. All settings are made before the list is pushed.
        if (type) {
            module.input->setModuleType(*type);
        }
        if (productId) {
            module.input->setProductId(*productId);
        }
        if (filter) {
            module.input->applyFilter(*filter);
        }
        show(module.viewController);
    }

    // The filter screen shown over the list.
    FilterVC* shownFilter() const { return presentedRoot<FilterVC>(); }
    std::shared_ptr<FilterInteractorInput> filterInteractor(FilterVC* filter) const
    {
        // Null when the screen's event handler is another class; the filter must be on screen
        // already, since `filter` is used unchecked.
        auto presenter = std::dynamic_pointer_cast<FilterPresenter>(filter->eventHandler);
        return presenter ? presenter->interactor() : nullptr;
    }
};

TEST_F(WarrantsList, TheNextPageIsAskedOncePerScrollToTheEndAndNeverWhileOneLoads)
{
    open(ModuleType::allWarrantsList);
    ASSERT_EQ(rows(), 20);
    EXPECT_EQ(vc->title(), "Warrants");
    ASSERT_EQ(pageQueries().size(), 1);

    // Page 1 is held back: scrolling on while it loads asks for nothing more.
    hold("GET", "/api/Warrants", 1);
    scrollToEnd();
    // Without a load under way the scrolls below would prove nothing about requests being held
    // off.
    ASSERT_TRUE(interactor()->isLoadingData());
    for (int i = 0; i < 3; ++i) {
        // Moves back 5 points first, so that each pass is a real scroll to the end and not the
        // same offset set again.
        table()->setContentOffset(QPointF(0, table()->contentOffset().y() - 5));
        scrollToEnd();
    }
    release();
    settle();
    EXPECT_EQ(rows(), 40);
    ASSERT_EQ(pageQueries().size(), 2);
    EXPECT_EQ(pageQueries().last().value("filter.pageNumber"), "1");

    // The rest of the 180 demo warrants, one page per scroll, then the empty last page ends it.
    for (int page = 2; page <= 9; ++page) {
        scrollToEnd();
        settle();
    }
    // Pages 0 to 8 bring 20 rows each: 40 were there before the loop, pages 2 to 8 add 140, and
    // page 9 adds none.
    EXPECT_EQ(rows(), 180);
    // One request on opening, one for the held page and eight from the loop.
    EXPECT_EQ(pageQueries().size(), 10);
    // The empty text follows the last page received, not the row count, so it shows here even with
    // 180 rows in the list.
    EXPECT_TRUE(emptyTextShown()) << "the last page received was empty";
    // The empty page marked the end, so one more scroll must leave the request count at 10.
    scrollToEnd();
    settle();
    EXPECT_EQ(pageQueries().size(), 10);
}

TEST_F(WarrantsList, ATapOpensTheWarrantsPageAndTheBackButtonCarriesThePageBelowsTitle)
{
    open(ModuleType::allWarrantsList);
    ASSERT_GT(rows(), 0);
    const QList<ui::BarButtonItem> left = vc->navigationItem()->leftBarButtonItems();
    ASSERT_FALSE(left.isEmpty());
    auto* back = qobject_cast<BackButton*>(left.first().customView());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->textLabel()->text(), QStringLiteral("More"));

    // The row's rectangle is in content coordinates; taking off the scroll offset turns it into
    // the viewport coordinates that the click needs.
    const QRectF first = table()->rectForRow({ 0, 0 }).translated(0, -table()->contentOffset().y());
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, first.center().toPoint());
    KeyWindow::settle();
    // The placeholder, the list and the details page.
    ASSERT_EQ(navigation->viewControllers().size(), 3);
    EXPECT_NE(qobject_cast<WarrantDetailsVC*>(navigation->topViewController()), nullptr);
}

// Nobody signs in on the service here, which is what brings up the login. The tap is made once
// only: after logging in, the filter has to open by itself.
TEST_F(WarrantsList, ANonSubscribersFilterTapLogsInFirstThenTheFilterOpensFullScreenWithTheFilterInForce)
{
    open(ModuleType::allWarrantsList);
    ASSERT_NE(filterBar(), nullptr);
    tap(filterBar()->filterButton());
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr) << "the login comes first";
    EXPECT_EQ(shownFilter(), nullptr);

    loginscreen::logIn(login);
    // The filter appears some time after the login is sent, so the test polls for it instead of
    // looking once.
    ASSERT_TRUE(waitUntil([&] { return shownFilter() != nullptr; }));
    EXPECT_EQ(vc->presentedViewController()->modalPresentationStyle(),
              ui::ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(filterInteractor(shownFilter())->filterModel(), FilterDomainModel {});
}

TEST_F(WarrantsList, AProductsListWithoutAFilterHandsTheFilterOnlyTheProduct)
{
    // Signed in beforehand, so the tap leads straight to the filter with no login in between.
    signInOnService();
    open(ModuleType::productWarrants, QStringLiteral("2001"));
    settle();
    ASSERT_NE(filterBar(), nullptr);
    // A precondition: with a filter in force, the model handed over would not be built from the
    // product alone.
    ASSERT_FALSE(interactor()->filterModel()) << "no saved filter for this product";
    tap(filterBar()->filterButton());
    ASSERT_TRUE(waitUntil([&] { return shownFilter() != nullptr; }));
    FilterDomainModel expected;
    expected.productFilterModel = ProductFilterModel { QStringLiteral("2001"), QString() };
    const auto filter = filterInteractor(shownFilter());
    EXPECT_EQ(filter->filterModel(), expected);
    // A list of one product opens the filter in its underlying mode.
    EXPECT_EQ(filter->moduleType(), K::Filter::ModuleType::underlying);
}

TEST_F(WarrantsList, AnAppliedFilterEmptiesTheRowsShowsItsTextAndStartsAgainAndAResetLoadsThePlainList)
{
    signInOnService();
    open(ModuleType::allWarrantsList);
    ASSERT_EQ(rows(), 20);
    // Drops the opening request, so the count of one below belongs to the filtered load alone.
    clearRequests();

    FilterDomainModel filter;
    filter.strikeType = K::StrikeType::call;
    hold("GET", "/api/Warrants", 1);
    // Calls the presenter directly, as the filter screen is not part of this test. The answer is
    // held back, which makes the moment between emptying and refilling the list observable.
    presenter()->filterApplied(filter);
    EXPECT_EQ(rows(), 0) << "emptied before the new first page arrives";
    release();
    settle();
    ASSERT_GT(rows(), 0);
    ASSERT_EQ(pageQueries().size(), 1);
    // Paging starts over: a filtered list that went on from the old position would ask for page 1.
    EXPECT_EQ(pageQueries().front().value("filter.pageNumber"), "0");
    EXPECT_EQ(pageQueries().front().value("filter.contractOption"), "Call");
    ASSERT_NE(filterBar(), nullptr);
    ASSERT_TRUE(filterBar()->filtersAttributedString);
    EXPECT_FALSE(filterBar()->filtersAttributedString->text().isEmpty());
    EXPECT_TRUE(filterBar()->resetButton()->isVisible());

    clearRequests();
    tap(filterBar()->resetButton());
    settle();
    ASSERT_EQ(pageQueries().size(), 1);
    const auto query = pageQueries().front();
    EXPECT_EQ(query.value("filter.pageNumber"), "0");
    // After a reset the option is left out of the query entirely, not sent with a blank value.
    EXPECT_FALSE(query.contains("filter.contractOption"));
    EXPECT_FALSE(filterBar()->filtersAttributedString);
    EXPECT_EQ(rows(), 20);
}

TEST_F(WarrantsList, HeaderHeightsFollowTheListsKindAndItsRows)
{
    // The top warrants have no filter bar: nothing until rows are there, then the column titles.
    hold("GET", "/api/Warrants", 1);
    FilterDomainModel top;
    top.topOnly = true;
    clearRequests();
    // Built by hand because open() ends in settle(), which would wait for the answer that is being
    // held back.
    WarrantsModule module = assemblyFactory.makeWarrantsAssembly()->buildModule();
    // Set directly, since show() is bypassed and the helpers below read the screen through `vc`.
    vc = qobject_cast<WarrantsVC*>(module.viewController);
    ASSERT_NE(vc, nullptr);
    module.input->setModuleType(ModuleType::topWarrants);
    module.input->applyFilter(top);
    navigation->pushViewController(vc, false);
    KeyWindow::settle();
    // The answer is still held, so there are no rows and no column titles.
    EXPECT_EQ(headerHeight(), 0);
    release();
    settle();
    ASSERT_GT(rows(), 0);
    EXPECT_EQ(headerHeight(), 40);
    // Takes the first list off the stack, so the next one is again pushed straight onto the
    // placeholder.
    navigation->popToRootViewController(false);
    KeyWindow::settle();

    // A first page without rows: the filter bar alone and the empty text.
    fault("GET", "/api/Warrants", 200, 1, QJsonArray());
    open(ModuleType::allWarrantsList);
    EXPECT_EQ(rows(), 0);
    // The filter bar's height alone; column titles wait for rows.
    EXPECT_EQ(headerHeight(), 62);
    EXPECT_TRUE(emptyTextShown());
    EXPECT_EQ(emptyText(), "No warrants found");

    // Rows: filter bar and column titles, 49 points a row.
    navigation->popToRootViewController(false);
    KeyWindow::settle();
    open(ModuleType::allWarrantsList);
    // 62 for the filter bar plus 40 for the column titles. The empty reply was set for a single
    // request, so this list gets the service's own rows.
    EXPECT_EQ(headerHeight(), 102);
    EXPECT_EQ(table()->rectForRow({ 0, 0 }).height(), 49);
    EXPECT_FALSE(emptyTextShown());
}

} // namespace
