/*
 * Drives the alerts list with simulated taps against a local service and compares rows, header,
 * empty text, alerts and the requests the service recorded. A test signs in, prepares special
 * replies, opens the list through the menu and then acts; this order matters because a prepared
 * reply affects only requests that come later. The fixture keeps the open controllers and reads
 * the rest live from the list's storage, its table and the key window. The service's request log
 * is shared state that grows until it is cleared, so expected counts include the list's first
 * load. Replies come asynchronously, so most checks wait until the exchange is over.
 */
#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/AlertsPresenter.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/DataSource/AlertsDataSource.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsController.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsVC.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsView.h"
#include "Controllers/MainWorkflow/MoreModule/MoreAssembly.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreVC.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreView.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertInteractorInput.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertPresenter.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"
#include "Library/BusinessLogic/Services/Alert/AlertContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/Constants/More.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderContainerView.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <L10n.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace {

using ProductType = ProductAlertDomainModel::ProductType;
using Kind = K::AlertModuleType::Kind;

constexpr const char* kList = "/api/ManageAlerts";
// The demo subscriber's alerted products, in the service's order.
const QStringList kDemoNames = { "Alpenwerk", "Balanced Strategy Fund", "SMI Call Warrant" };

// One entry of the list reply, with the type as the bare number sent over the wire. A number
// without a known type can thus be sent too.
QJsonObject product(qint64 id, const QString& name, int type)
{
    return QJsonObject { { "ProductId", id }, { "ProductName", name }, { "ProductType", type } };
}

// A currency-pair service that answers with a precious metal: a pair of the other kind.
class OtherKindPairService : public PairContentService
{
public:
    Single<std::vector<K::Pairs::PairType>> loadPairs(K::Pairs::Currency) override
    {
        return Single<std::vector<K::Pairs::PairType>>::just({});
    }
    Single<K::Pairs::PairType> loadPair(const QString&) override
    {
        // The requested id plays no part in the reply. The call is counted so that a test can wait
        // for it, as no request reaches the local service from here.
        ++*calls;
        PreciousMetalDomainModel metal;
        metal.id = 5001;
        return Single<K::Pairs::PairType>::just(K::Pairs::PairType(metal));
    }
    // Shared and not a plain number, because the service is handed away as a unique_ptr while the
    // factory still has to read the count.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

// The application's services, but currency pairs come from the service above.
class OtherKindPairServices : public ServiceFactoryImpl
{
public:
    std::unique_ptr<PairContentService> makeCurrencyPairContentService() override
    {
        auto service = std::make_unique<OtherKindPairService>();
        // Takes over the counter of the service just made, so the count covers the latest service
        // only. A caller has to read it through the factory after the list has asked for a pair,
        // not keep an earlier copy.
        calls = service->calls;
        return service;
    }
    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

// The list opened as the application opens it: the More menu at the root of its navigation
// controller, its Alerts row tapped by a subscriber signed in on the local service, which pushes the
// module built through its assembly.
class AlertsList : public ScreenTest
{
protected:
    // Results go into menu, navigation and vc, since the ASSERT macros work only in a function
    // that returns void.
    void open(AssemblyFactory& factory)
    {
        menu = qobject_cast<MoreVC*>(factory.makeMoreAssembly()->buildModule({}));
        ASSERT_NE(menu, nullptr);
        navigation = new ui::NavigationController(menu);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        // The row's rectangle is used just below, so the menu must have its final size first.
        ui::Layout::layoutIfNeeded(menu->view());
        ui::TableView* menuTable = menu->contentView()->tableView();
        const int row = K::More::rawValue(K::More::Module::alerts);
        // Row rectangles are in content coordinates, while a click on the viewport needs the
        // visible position; taking off the scroll offset turns one into the other.
        const QPointF centre = menuTable->rectForRow({ 0, row }).center() - menuTable->contentOffset();
        QTest::mouseClick(menuTable->viewport(), Qt::LeftButton, {}, centre.toPoint());
        KeyWindow::settle();
        vc = qobject_cast<AlertsVC*>(navigation->topViewController());
        ASSERT_NE(vc, nullptr);
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
    }
    void open() { open(assemblyFactory); }
    // Opened, with the first list shown.
    void openLoaded(AssemblyFactory& factory)
    {
        open(factory);
        // Both conditions are needed: the data can have arrived while the indicator is still up,
        // and before the first load begins there may be no indicator to see.
        ASSERT_TRUE(spinUntil([this] { return vc->dataLoadedOnce() && !loadingShown(); }));
        KeyWindow::settle();
    }
    void openLoaded() { openLoaded(assemblyFactory); }

    ui::MemoryStorage* storage() const { return vc->controller()->manager()->storage(); }
    ui::TableView* table() const { return vc->controller()->tableView(); }
    std::shared_ptr<AlertsPresenter> presenter() const
    {
        return std::dynamic_pointer_cast<AlertsPresenter>(vc->eventHandler);
    }
    bool loadingShown() const
    {
        // Looks only at an indicator that has already been made, so asking does not create one.
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }

    std::vector<std::shared_ptr<AlertCellViewModel>> rows() const
    {
        std::vector<std::shared_ptr<AlertCellViewModel>> result;
        // The empty list has no section at all, so section 0 may be read only after this check.
        if (storage()->numberOfSections() > 0) {
            for (const auto& item : storage()->items(0))
                result.push_back(std::dynamic_pointer_cast<AlertCellViewModel>(item));
        }
        return result;
    }
    QStringList names() const
    {
        QStringList result;
        for (const auto& row : rows())
            result.append(row->item.model.productName);
        return result;
    }
    QList<bool> lastMarks() const
    {
        QList<bool> result;
        for (const auto& row : rows())
            result.append(row->item.isLast);
        return result;
    }
    AlertCell* cell(int row) const { return qobject_cast<AlertCell*>(table()->cellForRow({ 0, row })); }
    SettingsHeaderView* headerView() const
    {
        // The header belongs to the section and is gone with it; the section count is checked
        // first because an empty table has no section 0.
        return table()->numberOfSections() > 0 ? qobject_cast<SettingsHeaderView*>(table()->headerView(0)) : nullptr;
    }
    // The texts of the empty view; none when it is not shown.
    std::optional<QStringList> emptyTexts() const
    {
        QWidget* empty = emptyView(*table());
        // A hidden empty view counts as absent. Callers can so tell "not shown" (no value) from
        // "shown without a label" (an empty list).
        if (!empty || !empty->isVisible())
            return std::nullopt;
        QStringList texts;
        for (auto* label : empty->findChildren<ui::Label*>())
            texts.append(label->text());
        return texts;
    }

    void tapRow(int row)
    {
        // Left of the trash button, over the name.
        const QRectF rect = table()->rectForRow({ 0, row });
        const QPointF point = QPointF(rect.left() + 60, rect.center().y()) - table()->contentOffset();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, point.toPoint());
        KeyWindow::settle();
    }
    // Each tap passes the buttons' throttle, as after a pause (the throttle is the button's own).
    void tapTrash(int row)
    {
        AlertCell* shown = cell(row);
        ASSERT_NE(shown, nullptr);
        // A delay of -1 lets the tap through whatever came before, so that tests tapping in quick
        // succession do not depend on timing.
        shown->trashButton()->setActionTimeoutDelay(-1);
        QTest::mouseClick(shown->trashButton(), Qt::LeftButton);
        KeyWindow::settle();
    }
    void tapDeleteAll()
    {
        SettingsHeaderView* header = headerView();
        ASSERT_NE(header, nullptr);
        // The button already in the header is taken, so a header without one fails here and does
        // not get a button from the test.
        ProgressButton* button = header->containerView()->existingActionButton();
        ASSERT_NE(button, nullptr);
        button->setActionTimeoutDelay(-1);
        QTest::mouseClick(button, Qt::LeftButton);
        KeyWindow::settle();
    }

    std::optional<QString> awaitAlert() const
    {
        spinUntil([this] { return keyWindow->topAlert() != nullptr; });
        ui::AlertController* alert = keyWindow->topAlert();
        // No value means either that no alert came in time or that it came without a title.
        // Comparing with an expected title covers both failures.
        return alert ? alert->alertTitle() : std::nullopt;
    }
    void answerAlert(int action)
    {
        const QPointer<ui::AlertController> alert = keyWindow->topAlert();
        ASSERT_NE(alert, nullptr);
        // The index is the position in the alert's own list of actions. In the list's
        // confirmations 0 deletes and 1 cancels; other alerts have their own order.
        QTest::mouseClick(alert->buttonForAction(action), Qt::LeftButton);
        KeyWindow::settle();
        // Done when this alert is destroyed or is no longer on top. A following alert may already
        // have taken its place, so waiting for no alert at all could wait in vain.
        spinUntil([this, alert] { return !alert || keyWindow->topAlert() != alert; });
    }

    // The editor the list presents, when it presents one.
    SetAlertVC* presentedEditor() const
    {
        auto* presented = qobject_cast<ui::NavigationController*>(vc->presentedViewController());
        // The editor sits inside a navigation controller of its own. With an empty stack value(0)
        // gives null, so the result is null for anything but an editor.
        return presented ? qobject_cast<SetAlertVC*>(presented->viewControllers().value(0)) : nullptr;
    }
    static std::optional<K::AlertModuleType> editorProduct(SetAlertVC* editor)
    {
        const auto editorPresenter = std::dynamic_pointer_cast<SetAlertPresenter>(editor->eventHandler);
        // Reads which product the editor was given from its interactor, not from its texts, so
        // kind and id can be compared exactly.
        return editorPresenter ? editorPresenter->interactor()->alertType() : std::nullopt;
    }
    void closeEditor()
    {
        // Does nothing when no editor is presented, so it can be called in any state.
        if (vc->presentedViewController()) {
            vc->dismiss(false);
            KeyWindow::settle();
        }
    }

    // Counts since the log was last cleared: 1 after opening, 2 after one reload.
    int listLoads() const { return int(requests("GET", kList).size()); }
    // Every request in flight has been answered.
    bool quiet() const { return transport_->requestsInFlight() == 0 && ReplyDecoding::idle(); }

    MoreVC* menu = nullptr;
    // These two turn null when the window's root is replaced and the screens are destroyed,
    // whereas menu is a plain pointer that is valid only while its screen is open.
    QPointer<ui::NavigationController> navigation;
    QPointer<AlertsVC> vc;
};

} // namespace

TEST_F(AlertsList, WithoutAlertsTheEmptyTextShowsWithoutSectionOrHeader)
{
    // A subscriber of the demo who has set no alert.
    signInOnService(QStringLiteral("trader@example.com"));
    openLoaded();
    EXPECT_EQ(vc->title(), QStringLiteral("Alerts"));
    EXPECT_EQ(emptyTexts(), QStringList { QStringLiteral("You have not set any alerts yet") });
    EXPECT_EQ(storage()->numberOfSections(), 0);
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_EQ(headerView(), nullptr);
    // The table leaves the tab bar its room.
    EXPECT_EQ(ui::Layout::frame(table()).bottom(), vc->view()->height() - 49);
}

TEST_F(AlertsList, OneSectionUnderTheManageAlertsHeaderInTheServicesOrderWithTheLastRowsMarked)
{
    struct Case {
        const char* name;
        QJsonArray list; // empty: the demo subscriber's own
        QStringList names;
        QList<bool> last;
    };
    // The last mark goes by id and not by position. In the second case the last row has id 2001,
    // so row 0 with the same id is marked as well, while 100001 between them is not.
    const std::vector<Case> cases = {
        { "the demo subscriber's three products", {}, kDemoNames, { false, false, true } },
        { "a repeated last id marks both of its rows",
          { product(2001, "Alpenwerk", 2), product(100001, "SMI Call Warrant", 3),
            product(2001, "Alpenwerk again", 2) },
          { "Alpenwerk", "SMI Call Warrant", "Alpenwerk again" },
          { true, false, true } },
    };
    signInOnService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a prepared list the request goes through to the subscriber's stored alerts. The
        // prepared one serves a single request, the load that follows.
        if (!c.list.isEmpty())
            fault("GET", kList, 200, 1, c.list);
        openLoaded();
        EXPECT_EQ(emptyTexts(), std::nullopt);
        ASSERT_EQ(table()->numberOfSections(), 1);
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(lastMarks(), c.last);

        SettingsHeaderView* header = headerView();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->containerView()->nameLabel()->text(), QStringLiteral("MANAGE ALERTS"));
        ASSERT_NE(header->containerView()->existingActionButton(), nullptr);
        EXPECT_EQ(header->containerView()->existingActionButton()->currentTitle(), QStringLiteral("Delete all"));
        EXPECT_EQ(table()->rectForHeader(0).height(), 50);
        for (int row = 0; row < int(c.names.size()); ++row) {
            EXPECT_EQ(table()->rectForRow({ 0, row }).height(), 60);
            AlertCell* shown = cell(row);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->titleLabel()->text(), c.names.at(row));
            // The mark decides the line under the row: a marked row hides its separator, so the
            // repeated id hides two of them.
            EXPECT_EQ(shown->bottomSeparator()->isHidden(), c.last.at(row));
        }
        // The next case opens its own menu and list, so this screen is taken down first.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(AlertsList, DeleteRemovesTheFirstMatchingRowBeforeTheReply)
{
    signInOnService();
    // The repeated id: the first of its rows goes, whichever of them was tapped.
    fault("GET", kList, 200, 1,
          QJsonArray { product(2001, "Alpenwerk", 2), product(100001, "SMI Call Warrant", 3),
                       product(2001, "Alpenwerk again", 2) });
    openLoaded();
    // Held by the service, so that the list can be seen before the reply.
    hold("DELETE", "/api/Alerts/2001", 1);
    // Row 2 is "Alpenwerk again" with id 2001. The search by that id starts at the top and finds
    // row 0, so "Alpenwerk" is the row that goes.
    tapTrash(2);
    ASSERT_EQ(awaitAlert(), QStringLiteral("Are you sure you don't want to receive the alerts anymore?"));
    ui::AlertController* alert = keyWindow->topAlert();
    EXPECT_EQ(alert->message(), std::nullopt);
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions()[0].title(), QStringLiteral("Delete"));
    EXPECT_EQ(alert->actions()[0].style(), ui::AlertAction::Style::Destructive);
    EXPECT_EQ(alert->actions()[1].title(), QStringLiteral("Cancel"));
    EXPECT_EQ(alert->actions()[1].style(), ui::AlertAction::Style::Cancel);
    answerAlert(0);
    EXPECT_EQ(names(), (QStringList { "SMI Call Warrant", "Alpenwerk again" }));
    // The marks are worked out again after the removal: with row 0 gone, 2001 stands only at the
    // end.
    EXPECT_EQ(lastMarks(), (QList<bool> { false, true }));
    EXPECT_FALSE(quiet()) << "the deletion is still unanswered";
    release();
    ASSERT_TRUE(spinUntil([this] { return quiet(); }));
    KeyWindow::settle();
    EXPECT_EQ(requests("DELETE").size(), 1);
    EXPECT_EQ(requests("DELETE", "/api/Alerts/2001").size(), 1);
    EXPECT_EQ(names(), (QStringList { "SMI Call Warrant", "Alpenwerk again" })) << "a success changes nothing more";
    // The one load is the opening, so the row was taken out locally and not by fetching the list
    // again.
    EXPECT_EQ(listLoads(), 1);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(AlertsList, RowsGoOneByOneAndTheHeaderWithTheLast)
{
    signInOnService();
    openLoaded();
    ASSERT_EQ(names(), kDemoNames);
    int deletions = 0;
    // Positions shift as rows go: 2 is the warrant 100001, then 0 is 2001, and the second 0 is
    // 3101, which has moved up to the top.
    for (int row : { 2, 0, 0 }) {
        SCOPED_TRACE(row);
        tapTrash(row);
        ASSERT_TRUE(awaitAlert().has_value());
        answerAlert(0);
        // The section goes with its last row, and the header and the empty text change at that
        // same moment. Comparing all three with the rows after each step catches a section left
        // without rows.
        EXPECT_EQ(table()->numberOfSections(), rows().empty() ? 0 : 1);
        EXPECT_EQ(headerView() != nullptr, !rows().empty());
        EXPECT_EQ(emptyTexts().has_value(), rows().empty());
        // Answered before the next one, so that the service sees them in order.
        ++deletions;
        // Quiet alone could hold before the request has gone out, so the number of recorded
        // deletions is checked with it.
        ASSERT_TRUE(spinUntil([&] { return requests("DELETE").size() == deletions && quiet(); }));
    }
    EXPECT_EQ(emptyTexts(), QStringList { QStringLiteral("You have not set any alerts yet") });
    QStringList sent;
    for (const QJsonObject& request : requests("DELETE"))
        sent.append(request.value("path").toString());
    EXPECT_EQ(sent, (QStringList { "/api/Alerts/100001", "/api/Alerts/2001", "/api/Alerts/3101" }));
    EXPECT_EQ(listLoads(), 1) << "nothing is reloaded after a success";
    // Asks the service itself, since an empty screen would not prove that the alerts are gone
    // there too.
    EXPECT_TRUE(
        awaitEvent(assemblyFactory.serviceFactory()->makeAlertContentService()->loadAlertedProducts()).value->empty());
}

TEST_F(AlertsList, AFailedDeletionBringsTheRowBack)
{
    struct Case {
        const char* name;
        bool drop; // else a server error
        std::optional<QString> alert;
    };
    const Case cases[] = {
        { "a server error is shown", false, L10n::connectionErrorTitle() },
        { "a dropped connection is not", true, std::nullopt },
    };
    signInOnService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the request log, so that each case counts from zero: one load for the opening
        // and one for the reload after the failure.
        service_->control("DELETE", "/_control/requests");
        openLoaded();
        if (c.drop) {
            ASSERT_EQ(service_
                          ->control("POST", "/_control/drop",
                                    { { "method", "DELETE" }, { "path", "/api/Alerts/3101" }, { "count", -1 } })
                          .status,
                      200);
        } else {
            fault("DELETE", "/api/Alerts/3101", 500);
        }
        // The refusal is held back a little, so that the row's removal can be seen before it lands
        // even on a loaded machine, where the alert's closing can take as long as the exchange.
        ASSERT_EQ(service_
                      ->control("POST", "/_control/delay",
                                { { "method", "DELETE" },
                                  { "path", "/api/Alerts/3101" },
                                  { "milliseconds", 1500 },
                                  { "count", 1 } })
                      .status,
                  200);
        tapTrash(1);
        ASSERT_TRUE(awaitAlert().has_value());
        // Row 1 is the fund 3101, so the first and third names remain.
        const QStringList removed { kDemoNames[0], kDemoNames[2] };
        const QPointer<ui::AlertController> confirmation = keyWindow->topAlert();
        // Clicked directly and not through answerAlert(), which would also wait for the alert to
        // close. By then the refusal could have arrived and the row could be back.
        QTest::mouseClick(confirmation->buttonForAction(0), Qt::LeftButton);
        EXPECT_TRUE(spinUntil([&] { return names() == removed; })) << "the row goes at once";
        // The second load shows how the row returns: the list is fetched again after the failure,
        // and the service still has the product.
        ASSERT_TRUE(spinUntil([this] { return listLoads() == 2 && quiet(); }));
        KeyWindow::settle();
        EXPECT_EQ(names(), kDemoNames);
        EXPECT_FALSE(loadingShown());
        if (c.alert) {
            EXPECT_EQ(awaitAlert(), c.alert);
            answerAlert(0);
        } else {
            EXPECT_EQ(keyWindow->topAlert(), nullptr);
        }
        // The prepared replies would otherwise stay in force for the next case, which needs its
        // own kind of failure.
        service_->control("POST", "/_control/clear");
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(AlertsList, AnIdNotListedChangesNothing)
{
    signInOnService();
    openLoaded();
    // Goes straight to the data source, because no tap can name an id that is not listed.
    presenter()->dataSource()->removeAlert(999999);
    EXPECT_EQ(names(), kDemoNames);
    EXPECT_EQ(lastMarks(), (QList<bool> { false, false, true }));
    EXPECT_EQ(table()->numberOfRows(0), 3);
}

TEST_F(AlertsList, CancelInEitherConfirmationSendsNothing)
{
    signInOnService();
    openLoaded();
    tapTrash(0);
    ASSERT_TRUE(awaitAlert().has_value());
    answerAlert(1);
    tapDeleteAll();
    // The title also tells the two confirmations apart: the first has closed and this one belongs
    // to the header's button.
    ASSERT_EQ(awaitAlert(), QStringLiteral("Are you sure you want to unset all the alerts ?"));
    answerAlert(1);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    // A later request proves the service has seen everything sent before it.
    ASSERT_TRUE(awaitEvent(assemblyFactory.serviceFactory()->makeAlertContentService()->loadAlertedProducts()).value);
    EXPECT_TRUE(requests("DELETE").isEmpty());
    EXPECT_EQ(names(), kDemoNames);
    EXPECT_FALSE(loadingShown());
}

TEST_F(AlertsList, NoConfirmationWhileAnAlertIsOnTop)
{
    signInOnService();
    openLoaded();
    auto* other = new ui::AlertController(QStringLiteral("Other"), std::nullopt);
    other->addAction(ui::AlertAction(QStringLiteral("OK"), ui::AlertAction::Style::Cancel));
    navigation->present(other, false);
    KeyWindow::settle();
    // The other alert has to be on top before the taps, as the case depends on it.
    ASSERT_EQ(keyWindow->topAlert(), other);

    tapTrash(0);
    tapDeleteAll();
    // The same alert is still on top, so neither tap has put a confirmation over it.
    EXPECT_EQ(keyWindow->topAlert(), other);
    answerAlert(0);
    // With the other alert closed nothing comes up behind it: the two taps were dropped and not
    // kept for later.
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    EXPECT_EQ(names(), kDemoNames);
    ASSERT_TRUE(awaitEvent(assemblyFactory.serviceFactory()->makeAlertContentService()->loadAlertedProducts()).value);
    EXPECT_TRUE(requests("DELETE").isEmpty());
}

TEST_F(AlertsList, DeleteAllSendsTheRequestUnderTheIndicatorAndReloads)
{
    signInOnService();
    openLoaded();
    // Held by the service, so that the indicator can be seen before the reply.
    hold("DELETE", "/api/Alerts", 1);
    tapDeleteAll();
    ASSERT_EQ(awaitAlert(), QStringLiteral("Are you sure you want to unset all the alerts ?"));
    answerAlert(0);
    EXPECT_TRUE(spinUntil([this] { return loadingShown(); }));
    // Unlike the deletion of one product, this one removes nothing in advance; the rows go only
    // with the list loaded afterwards.
    EXPECT_EQ(names(), kDemoNames) << "the rows stay until the reload";
    release();
    // One load for the opening and one after the deletion.
    ASSERT_TRUE(spinUntil([this] { return listLoads() == 2 && quiet(); }));
    KeyWindow::settle();
    EXPECT_EQ(requests("DELETE", "/api/Alerts").size(), 1);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(table()->numberOfSections(), 0);
    EXPECT_EQ(emptyTexts(), QStringList { QStringLiteral("You have not set any alerts yet") });
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(AlertsList, ARowOfEachTypeLoadsItsOwnRouteAndPresentsTheEditorForItsCase)
{
    struct Case {
        qint64 id;
        const char* name;
        ProductType type;
        const char* route;
        Kind kind;
    };
    // Two product types, etf and mf, lead to the same route and the same kind of editor, so nine
    // types give eight kinds. The expected routes are compared exactly, including the slash at the
    // end of the underlying and fund ones.
    const std::vector<Case> cases = {
        { 1001, "SMI", ProductType::index, "/api/Index/1001", Kind::index },
        { 2001, "Alpenwerk", ProductType::underlying, "/api/Underlying/2001/", Kind::underlying },
        { 100001, "SMI Call Warrant", ProductType::warrant, "/api/Warrant/100001", Kind::warrant },
        { 4001, "EUR/CHF", ProductType::currencyPair, "/api/CurrencyPair/4001", Kind::currencyPair },
        { 5001, "Gold", ProductType::preciousMetal, "/api/PreciousMetal/5001", Kind::preciousMetal },
        { 200001, "Mini", ProductType::miniFutures, "/api/MiniFutures/200001", Kind::miniFuture },
        { 6001, "Bitcoin", ProductType::cryptos, "/api/Crypto/6001", Kind::crypto },
        { 3001, "ETF", ProductType::etf, "/api/Fund/3001/", Kind::fund },
        { 3101, "Fund", ProductType::mf, "/api/Fund/3101/", Kind::fund },
    };
    QJsonArray list;
    for (const Case& c : cases)
        list.append(product(c.id, c.name, int(ProductAlertDomainModel::rawValue(c.type))));
    signInOnService();
    fault("GET", kList, 200, 1, list);
    openLoaded();
    ASSERT_EQ(int(rows().size()), int(cases.size()));
    for (int row = 0; row < int(cases.size()); ++row) {
        const Case& c = cases[std::size_t(row)];
        SCOPED_TRACE(c.route);
        // With the log empty before the tap, the first GET recorded is the one for the product's
        // details and not the list's or an earlier row's.
        service_->control("DELETE", "/_control/requests");
        tapRow(row);
        ASSERT_TRUE(spinUntil([this] { return presentedEditor() != nullptr; }));
        SetAlertVC* editor = presentedEditor();
        // With no request recorded value(0) gives an empty object, so the comparison fails with an
        // empty path and does not read past the end.
        EXPECT_EQ(requests("GET").value(0).value("path").toString(), c.route);
        const std::optional<K::AlertModuleType> opened = editorProduct(editor);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->kind(), c.kind);
        EXPECT_EQ(opened->productId(), QString::number(c.id));
        EXPECT_EQ(vc->presentedViewController()->modalPresentationStyle(),
                  ui::ViewController::ModalPresentationStyle::FullScreen);
        EXPECT_EQ(editor->navigationController(), vc->presentedViewController());
        EXPECT_TRUE(spinUntil([this] { return !loadingShown(); }));
        EXPECT_FALSE(table()->indexPathForSelectedRow().has_value()) << "the row is deselected";
        // The editor is left to finish its own load before it is closed, so that its requests do
        // not run on into the next row's log.
        ASSERT_TRUE(spinUntil([editor] { return editor->dataLoadedOnce(); }));
        closeEditor();
    }
}

TEST_F(AlertsList, SavingOrDeletingInTheEditorReloadsTheListWithoutIndicator)
{
    signInOnService();
    openLoaded();

    // Saving the warrant's stored alerts as they stand.
    tapRow(2);
    // The editor is tested first because the pointer is null until the product has arrived. Its
    // checkmark is tapped only once its data is there.
    ASSERT_TRUE(spinUntil([this] { return presentedEditor() && presentedEditor()->dataLoadedOnce(); }));
    KeyWindow::settle();
    QTest::mouseClick(presentedEditor()->checkmarkButton(), Qt::LeftButton);
    // Three things in one wait: the editor has closed, the list has been loaded a second time and
    // no reply is still pending.
    ASSERT_TRUE(spinUntil([this] { return presentedEditor() == nullptr && listLoads() == 2 && quiet(); }));
    KeyWindow::settle();
    EXPECT_EQ(requests("POST", "/api/Alerts/100001").size(), 1);
    EXPECT_EQ(names(), kDemoNames);
    EXPECT_FALSE(loadingShown());

    // Switching the share's one alert off and confirming deletes its alerts.
    tapRow(0);
    ASSERT_TRUE(spinUntil([this] { return presentedEditor() && presentedEditor()->dataLoadedOnce(); }));
    KeyWindow::settle();
    SetAlertVC* editor = presentedEditor();
    ui::MemoryStorage* editorRows = editor->controller()->manager()->storage();
    for (int row = 0; row < editorRows->numberOfItems(0); ++row) {
        auto slider = std::dynamic_pointer_cast<SliderCellViewModel>(editorRows->item({ 0, row }));
        // Rows of other types and switches already off are passed over. Tapping those would turn
        // an alert on, and the editor would then have something to save.
        if (!slider || !slider->selected)
            continue;
        // The switch belongs to the cell and not to the view model, so the row must have a cell on
        // screen to be tapped.
        auto* sliderCell = qobject_cast<SliderCell*>(editor->controller()->tableView()->cellForRow({ 0, row }));
        ASSERT_NE(sliderCell, nullptr);
        QTest::mouseClick(sliderCell->selectionSwitch(), Qt::LeftButton);
        KeyWindow::settle();
    }
    QTest::mouseClick(editor->checkmarkButton(), Qt::LeftButton);
    KeyWindow::settle();
    ASSERT_TRUE(awaitAlert().has_value());
    // In the editor's confirmation the deletion is action 1, whereas in the list's own alerts 1 is
    // Cancel.
    answerAlert(1);
    // The third load: one for the opening, one after the save and one after this deletion.
    ASSERT_TRUE(spinUntil([this] { return presentedEditor() == nullptr && listLoads() == 3 && quiet(); }));
    KeyWindow::settle();
    EXPECT_EQ(requests("DELETE", "/api/Alerts/2001").size(), 1);
    EXPECT_EQ(names(), (QStringList { kDemoNames[1], kDemoNames[2] }));
    EXPECT_FALSE(loadingShown());
}

TEST_F(AlertsList, AProductThatOpensNothingLeavesNoIndicator)
{
    signInOnService();

    // A dropped connection: no reply, nothing shown.
    openLoaded();
    ASSERT_EQ(
        service_
            ->control("POST", "/_control/drop", { { "method", "GET" }, { "path", "/api/Fund/3101/" }, { "count", -1 } })
            .status,
        200);
    tapRow(1);
    // Nothing is in flight just before the request either, so the recorded request has to be seen
    // before quiet means that the exchange is over.
    ASSERT_TRUE(spinUntil([this] { return !requests("GET", "/api/Fund/3101/").isEmpty() && quiet(); }));
    KeyWindow::settle();
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    EXPECT_EQ(vc->presentedViewController(), nullptr);
    // Lifts the drop and takes the screen down, so the second half starts with a normal connection
    // and a new list.
    service_->control("POST", "/_control/clear");
    window()->setRootViewController(nullptr);
    KeyWindow::settle();

    // A currency pair whose reply is a precious metal.
    auto services = std::make_shared<OtherKindPairServices>();
    // The list is built from this factory, which is local to the test, so the screen is taken down
    // at the end while the factory still exists.
    AssemblyFactoryImpl otherKindPairs(services);
    fault("GET", kList, 200, 1, QJsonArray { product(4001, "EUR/CHF", 4) });
    openLoaded(otherKindPairs);
    tapRow(0);
    // The wrong pair comes from the replaced service without a network request, so its counter is
    // the sign that the tap has been handled.
    ASSERT_TRUE(spinUntil([&] { return *services->calls == 1; }));
    KeyWindow::settle();
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    EXPECT_EQ(vc->presentedViewController(), nullptr);
    window()->setRootViewController(nullptr);
    KeyWindow::settle();
}

TEST_F(AlertsList, AListThatCannotBeDecodedShowsTheMappingError)
{
    signInOnService();
    // The first entry is valid and the second has a type the list does not know. One such entry
    // makes the whole list fail, so not even the valid row is shown.
    fault("GET", kList, 200, 1, QJsonArray { product(2001, "Alpenwerk", 2), product(1, "Unknown", 10) });
    // Opened without openLoaded(), whose wait is for a list that has loaded.
    open();
    ASSERT_EQ(awaitAlert(), L10n::connectionErrorTitle());
    // The title is the general connection error, and only the message tells that decoding failed.
    EXPECT_EQ(keyWindow->topAlert()->message(), ErrorBuilder(K::ErrorsConstant::mappingError).localizedDescription());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(table()->numberOfSections(), 0);
    answerAlert(0);
}

TEST_F(AlertsList, TheBackButtonNamedAfterTheMenuPopsTheList)
{
    signInOnService();
    openLoaded();
    const QList<ui::BarButtonItem> left = vc->navigationItem()->leftBarButtonItems();
    ASSERT_FALSE(left.isEmpty());
    // The item holds a custom view, so the button is reached through it; another kind of view
    // gives null and fails the next check.
    auto* back = qobject_cast<BackButton*>(left.first().customView());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->textLabel()->text(), QStringLiteral("More"));
    back->itemSelected();
    KeyWindow::settle();
    // Comparing the whole stack shows that only the list was popped and that the same menu is
    // still at the root.
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>({ menu }));
}
