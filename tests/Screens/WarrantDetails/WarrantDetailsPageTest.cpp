// The warrant details page built through its assembly and pushed onto a navigation stack in the
// key window, against the local service and its feed (no random moves: a test publishes the
// frames it needs).

#include "Auth/LoginScreen.h"
#include "DetailsPage/DetailsPageFixture.h"
#include "StockDetails/DetailPageName.h"
#include "StockDetails/FeedPublishing.h"

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/DataSource/WarrantDetailsDataSource.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractor.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsPresenter.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsController.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsView.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "support/Waits.h"

namespace {

using K::Stats::SourceType;
using testwait::waitUntil;

// The tests drive a real page: push builds it through the assembly and puts it on the stack, open
// also waits for the record, and the tests then tap buttons or publish prices and read the result
// back from widgets, the data source's storage and the interactor. The order matters: an edited
// answer or a fault has to be set before the push, because the page loads its warrant after being
// pushed. The vc pointer names the page pushed last, so a test that opens several pops back to the
// root between them.
class WarrantDetailsPage : public DetailsPageTest<WarrantDetailsVC, WarrantDetailsPresenter, WarrantDetailsInteractor>
{
protected:
    // The service's next answer for the warrant is its record as it stands, edited.
    void answerEdited(const QString& id, const Edit& edit)
    {
        // The qualified name is needed. This overload takes the same argument types and hides the
        // inherited one, so an unqualified call would recurse without end.
        DetailsPageTest::answerEdited(QStringLiteral("/api/Warrant/") + id, edit);
    }

    // Builds the page through its assembly and pushes it onto the stack.
    WarrantDetailsVC* push(const QString& id, SourceType source = SourceType::nonSpecified)
    {
        // The default source, nonSpecified, later shows up in the page name that the bar test
        // checks.
        return DetailsPageTest::push(assemblyFactory.makeWarrantDetailsAssembly()->buildModule(id, source));
    }
    // Opens the page and waits until the warrant has been shown.
    void open(const QString& id = QStringLiteral("100001"))
    {
        // ASSERT macros leave a function with a plain return, which is why this helper returns
        // void and hands the page over through vc.
        vc = push(id);
        ASSERT_TRUE(vc);
        // The wait is on the interactor's record, not on a widget, so settling afterwards gives
        // the views time to catch up before a test reads them.
        ASSERT_TRUE(waitUntil([&] { return interactor()->warrant().has_value(); })) << "the warrant arrives";
        KeyWindow::settle();
    }

    ui::TableView* table() const { return vc->contentView()->tableView(); }
    // The text a shown key-figure row has for its value.
    QString shownFigure(int row) const
    {
        // The cast gives null when the table has no cell for the row or the cell is of another
        // kind, and the result is then an empty string. This suits rows that are on screen; for
        // rows below the fold use storedFigure.
        auto* cell = dynamic_cast<DetailsParameterCell*>(
            table()->cellForRow({ WarrantDetailsDataSource::kParametersSection, row }));
        return cell ? cell->parameterNameLabel()->text() + "=" + cell->valueLabel()->text() : QString();
    }
    // The title and value a key-figure row's view model holds.
    QString storedFigure(int row) const
    {
        // Reads the view model from storage, so it works for rows that have no cell on screen. The
        // result has the same "Title=value" form as shownFigure, for example "Leverage=6.50", and
        // is empty when the row holds another kind of view model.
        const auto* figure = dynamic_cast<DetailsParameterCellViewModel*>(
            presenter()->dataSource()->storage()->item({ WarrantDetailsDataSource::kParametersSection, row }).get());
        return figure ? K::WarrantDetails::title(figure->item.parameter) + "=" + figure->item.value : QString();
    }
};

} // namespace

TEST_F(WarrantDetailsPage, TheHeaderShowsTheNamesAndTheBadgesOfTheCategoryAndSide)
{
    // Each case edits the same record, covering both badges shown and both hidden. A null text
    // means that the badge has to be hidden.
    const struct {
        const char* name;
        Edit edit;
        const char* category; // nullptr: hidden
        const char* strike;   // nullptr: hidden
    } cases[] = {
        { "a knock-out call",
          [](QJsonObject& r) {
              r["Category"] = 2;
              r["StrikeType"] = "Call";
          },
          "KNOCK-OUT", "CALL" },
        { "a range put",
          [](QJsonObject& r) {
              r["Category"] = 3;
              r["StrikeType"] = "Put";
          },
          "RANGE", "PUT" },
        { "a plain warrant without side",
          [](QJsonObject& r) {
              r["Category"] = 1;
              r.remove("StrikeType");
          },
          nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit has to be in place before open, since the page asks for the record while it
        // opens.
        answerEdited(QStringLiteral("100001"), c.edit);
        open();
        WarrantDetailsView* view = vc->contentView();
        EXPECT_EQ(view->titleLabel()->text(), interactor()->warrant()->title);
        // The window takes the warrant's title although the controller's own title stays empty, as
        // checked at the end of the loop.
        EXPECT_EQ(window()->windowTitle(), interactor()->warrant()->title);
        EXPECT_EQ(view->previousProductLabel()->text(), interactor()->warrant()->parentName.value_or(QString()));
        // Without this check the comparison above would also pass when the record has no parent
        // name and the label is blank.
        EXPECT_FALSE(view->previousProductLabel()->text().isEmpty());
        EXPECT_EQ(!view->categoryTypeView()->isHidden(), c.category != nullptr);
        // The text is compared just for a visible badge; what a hidden one holds is left open.
        if (c.category) {
            EXPECT_EQ(view->categoryTypeView()->titleLabel()->text(), QLatin1String(c.category));
        }
        EXPECT_EQ(!view->strikeTypeView()->isHidden(), c.strike != nullptr);
        if (c.strike) {
            EXPECT_EQ(view->strikeTypeView()->titleLabel()->text(), QLatin1String(c.strike));
        }
        EXPECT_TRUE(vc->title().isEmpty()) << "the bar shows no title";
        // Returns to the root so that the next case pushes a fresh page, which loads the newly
        // edited record.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }
}

TEST_F(WarrantDetailsPage, TheBandPlacesTitleAndBadgesTheSameWithOrWithoutBadges)
{
    // One list of title, category and side frames per pass: the first with both badges, the second
    // with neither. They are compared after the loop.
    QList<QRectF> frames[2];
    const Edit edits[] = {
        [](QJsonObject& r) {
            r["Category"] = 2;
            r["StrikeType"] = "Call";
        },
        [](QJsonObject& r) {
            r["Category"] = 1;
            r.remove("StrikeType");
        },
    };
    for (int i = 0; i < 2; ++i) {
        answerEdited(QStringLiteral("100001"), edits[i]);
        open();
        WarrantDetailsView* view = vc->contentView();
        // Pending layout has to run first, or the frames read below could be out of date.
        ui::Layout::layoutIfNeeded(view);
        frames[i] = { ui::Layout::frame(view->titleLabel()), ui::Layout::frame(view->categoryTypeView()),
                      ui::Layout::frame(view->strikeTypeView()) };
        const qreal width = ui::Layout::frame(view->containerView()).width();
        EXPECT_EQ(width, 375);
        EXPECT_EQ(ui::Layout::frame(view->containerView()).height(), 83);
        EXPECT_DOUBLE_EQ(frames[i][0].left(), 16);
        // With a width of 375 the title runs from 16 to 199. The category badge then spans 215 to
        // 304 and the side badge 320 to 359, which leaves gaps of 16 between them and at the right
        // edge. Both badges end at 43 + 24 = 67, again 16 above the band's bottom at 83.
        EXPECT_DOUBLE_EQ(frames[i][0].right(), width - 176);
        EXPECT_EQ(frames[i][1], QRectF(width - 160, 43, 89, 24));
        EXPECT_EQ(frames[i][2], QRectF(width - 55, 43, 39, 24));
        EXPECT_EQ(ui::Layout::frame(table()).top(), ui::Layout::frame(view->containerView()).bottom());
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }
    // Hidden badges keep their frames, so the title has the same room whether or not they show.
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(WarrantDetailsPage, TheTableShowsThePriceTheTradedVolumeAndTheFiguresOfTheCategory)
{
    // The record has a volatility, but a knock-out warrant has no row for it. That gives ten
    // figures instead of the eleven of a plain warrant, with the knock-out level in row 1 where a
    // plain warrant has its strike.
    answerEdited(QStringLiteral("100001"), [](QJsonObject& r) {
        r["Category"] = 2;
        r["TradedVolume"] = 1234567.89;
        r["ImpliedVolatility"] = 0.2345;
    });
    open();
    ASSERT_NE(dynamic_cast<ItemDetailsInfoCell*>(table()->cellForRow({ 0, 0 })), nullptr);
    EXPECT_EQ(table()->rectForRow({ 0, 0 }).height(), 184);
    auto* volume = dynamic_cast<TradedVolumeCell*>(table()->cellForRow({ 1, 0 }));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->titleLabel()->text(), QStringLiteral("TRADED VOLUME"));
    // The fraction is cut off, not rounded: 1234567.89 would round to 1234568.
    EXPECT_EQ(volume->valueLabel()->text(), QStringLiteral("1234567"));
    EXPECT_EQ(table()->rectForRow({ 1, 0 }).height(), 62);
    EXPECT_EQ(table()->numberOfRows(2), 10);
    EXPECT_EQ(table()->rectForRow({ 2, 0 }).height(), 48);
    EXPECT_TRUE(shownFigure(1).startsWith(QStringLiteral("Knock-out level=")));
    EXPECT_EQ(shownFigure(0), QStringLiteral("Valor=") + interactor()->warrant()->valor.value_or(QString()));
}

TEST_F(WarrantDetailsPage, LivePricesMoveTheRowsAndStopWhenThePageIsCovered)
{
    open();
    // Publishing starts once the feed runs, so that the page is there to receive the frame.
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); })) << "started with the warrant";
    // The row numbers used below follow the order of a plain warrant: 4 closing, 6 volatility, 7
    // delta, 9 leverage, 10 gearing. This assertion stops the test early if the record has another
    // layout.
    ASSERT_EQ(shownFigure(4).left(8), QStringLiteral("Closing="));
    ProductUpdateModel update = priceUpdate(100001, 3.5);
    update.priceSettled = 3.25;
    // Volatility is a fraction in the update and a percentage in the row, so 0.4321 reads 43.21%.
    update.impliedVolatility = 0.4321;
    update.leverage = 6.5;
    update.gearing = 12.75;
    // The closing row on screen shows the new value; the rows below the fold hold theirs in their
    // view models.
    const QStringList expected { "Closing=3.25", "Volatility=43.21%", "Leverage=6.50", "Gearing=12.75" };
    const auto shown = [&] {
        return QStringList { shownFigure(4), storedFigure(6), storedFigure(9), storedFigure(10) };
    };
    // Taken before anything is published, to show afterwards that the row was left alone.
    const QString delta = storedFigure(7);
    // Publishes the frame, gives it 300 ms to arrive and publishes again if the rows have not
    // changed. Repeating is harmless because the update carries absolute values, not differences.
    ASSERT_TRUE(waitUntil([&] {
        if (shown() == expected) {
            return true;
        }
        EXPECT_EQ(publishUpdate(*service_, update), 200);
        return QTest::qWaitFor([&] { return shown() == expected; }, 300);
    }));
    EXPECT_EQ(storedFigure(7), delta) << "an update without delta keeps the row";

    // Another screen over the page stops the prices; back on top they run again.
    navigation->pushViewController(
        new PlaceholderVC(QStringLiteral("Above"), assemblyFactory.serviceFactory()->makeErrorHandler()), false);
    KeyWindow::settle();
    // The stop is checked straight after settling, while the restart below gets a wait.
    EXPECT_FALSE(feedRunning());
    navigation->popViewController(false);
    KeyWindow::settle();
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));
}

TEST_F(WarrantDetailsPage, TheBackButtonNamesTheScreenBelowOrSaysBack)
{
    const struct {
        const char* below;
        const char* back;
    } cases[] = { { "", "Back" }, { "Most Active", "Most Active" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        // The title is set before the push so that the new page finds it on the screen below. An
        // empty title gives the general "Back".
        list->setTitle(QLatin1String(c.below));
        // Uses push instead of open, because the button's text does not depend on the warrant
        // having loaded.
        vc = push(QStringLiteral("100001"));
        ASSERT_NE(vc->backButton(), nullptr);
        EXPECT_EQ(vc->backButton()->textLabel()->text(), QLatin1String(c.back));
        // The tap also returns to the list, which leaves the stack ready for the next case.
        tap(vc->backButton());
        EXPECT_EQ(navigation->topViewController(), list);
    }
}

TEST_F(WarrantDetailsPage, ASubscribersAddThenRemoveSelectsThenDeselectsTheButton)
{
    // Signing in first keeps the login screen out of the way; the non-subscriber's path has a test
    // of its own.
    signInOnService();
    open(QStringLiteral("100005"));
    // An absent flag is replaced by the opposite of what is expected, so it fails the check in
    // both directions instead of passing as false.
    expectWatchlistAddThenRemove(
        [&](bool selected) { EXPECT_EQ(interactor()->warrant()->isInWatchList.value_or(!selected), selected); });
}

TEST_F(WarrantDetailsPage, FailuresShowTheErrorAndChangeNothing)
{
    signInOnService();
    // A failed load: the indicator goes, the error shows, the page stays empty and nothing runs.
    fault("GET", "/api/Warrant/100001", 500);
    // open cannot be used here: it waits for a warrant, and this load is made to fail.
    vc = push(QStringLiteral("100001"));
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(vc->controller()->manager()->storage()->totalNumberOfItems(), 0);
    EXPECT_FALSE(feedRunning());
    // Closes the alert. If it stayed up, the later wait for an alert would be satisfied at once by
    // the old one.
    tap(keyWindow->topAlert()->buttonForAction(0));

    // Without a warrant, the watchlist button turns the indicator on and off and sends nothing;
    // the set-alert button does nothing.
    clearRequests();
    tap(vc->watchlistNavigationButton());
    EXPECT_FALSE(loadingShown());
    tap(vc->setAlertButton());
    EXPECT_EQ(vc->presentedViewController(), nullptr);
    EXPECT_TRUE(watchlistRequests().isEmpty());
    navigation->popToRootViewController(false);
    KeyWindow::settle();

    // A failed watchlist request: the error shows, the button keeps its state.
    open(QStringLiteral("100005"));
    // The fault is on POST, the request that adds an item, because 100005 starts off the
    // watchlist.
    fault("POST", "/api/WatchListItem", 500);
    tap(vc->watchlistNavigationButton());
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(vc->watchlistNavigationButton()->isSelected());
    // Comparing the optional with false also requires it to hold a value; an empty flag would
    // fail.
    EXPECT_EQ(interactor()->warrant()->isInWatchList, false);
}

TEST_F(WarrantDetailsPage, ANonSubscribersWatchlistTapLogsInFirstThenTheToggleRuns)
{
    // There is no sign-in before this, which is what sends the tap to the login screen.
    open(QStringLiteral("100005"));
    clearRequests();
    tap(vc->watchlistNavigationButton());
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr) << "the login comes first";
    EXPECT_TRUE(watchlistRequests().isEmpty());
    loginscreen::logIn(login);
    // The button is not tapped again: the toggle that was held back runs by itself after the
    // login, and the single POST below shows that it ran once.
    ASSERT_TRUE(waitUntil([&] { return vc->watchlistNavigationButton()->isSelected(); }));
    EXPECT_EQ(watchlistRequests(), QStringList { "POST" });
    // Undoes the add made by the toggle, and fails the test if the removal does not succeed.
    ASSERT_TRUE(awaitEvent(assemblyFactory.serviceFactory()->makeWatchlistContentService()->removeFromWatchlist(
                               QStringLiteral("100005")))
                    .value);
}

TEST_F(WarrantDetailsPage, ASavedAlertSelectsTheWatchlistButtonWithoutARequest)
{
    signInOnService();
    open(QStringLiteral("100005"));
    ASSERT_FALSE(vc->watchlistNavigationButton()->isSelected());
    // Requests from loading the page are dropped here, so the empty list checked later covers just
    // the alert's steps.
    clearRequests();
    tap(vc->setAlertButton());
    SetAlertVC* editor = loadedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(vc->presentedViewController()->modalPresentationStyle(),
              ui::ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_FALSE(feedRunning()) << "the editor covers the page";
    auto* row = dynamic_cast<SliderCell*>(editor->controller()->tableView()->cellForRow({ 0, 0 }));
    ASSERT_NE(row, nullptr);
    // The switch turns on the editor's first alert row and the checkmark saves it; the editor then
    // closes by itself.
    tap(row->selectionSwitch());
    tap(editor->checkmarkButton());
    ASSERT_TRUE(waitUntil([&] { return vc->presentedViewController() == nullptr; }));
    EXPECT_TRUE(vc->watchlistNavigationButton()->isSelected());
    EXPECT_EQ(interactor()->warrant()->isInWatchList, true);
    // The page marks the warrant as watched without sending a watchlist request of its own.
    EXPECT_TRUE(watchlistRequests().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); })) << "uncovered, the prices run again";
    // Takes the warrant off the watchlist again. The removal has to succeed even though the page
    // never sent an add.
    ASSERT_TRUE(awaitEvent(assemblyFactory.serviceFactory()->makeWatchlistContentService()->removeFromWatchlist(
                               QStringLiteral("100005")))
                    .value);
}

TEST_F(WarrantDetailsPage, TheBarHoldsPhoneWatchlistAndSetAlertFromTheRightEdge)
{
    signInOnService();
    open();
    expectPhoneWatchlistAndSetAlertFromTheRightEdge();
    EXPECT_TRUE(vc->watchlistNavigationButton()->isSelected()) << "100001 is on the demo watchlist";
    // The name is made of the warrant's id and the source given to push, here the default one.
    EXPECT_EQ(detailPageName(vc), QStringLiteral("Warrant details: 100001, nonSpecified"));
}
