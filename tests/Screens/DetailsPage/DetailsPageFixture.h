#pragma once

// A product details page built through its assembly and pushed onto a navigation stack in the key
// window, against the local service and its feed (no random moves: a test publishes the frames it
// needs). Page is the page's view controller, Presenter and Interactor its roles.

#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/Waits.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

template<typename Page, typename Presenter, typename Interactor>
class DetailsPageTest : public ScreenTest
{
protected:
    // Edits a record's JSON before the service answers with it.
    using Edit = std::function<void(QJsonObject&)>;

    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
        list = new PlaceholderVC(QStringLiteral("List"), assemblyFactory.serviceFactory()->makeErrorHandler());
        navigation = new ui::NavigationController(list);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
    }

    void TearDown() override
    {
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // The service's next answer on the record's path ("/api/..."), the record as it stands, edited.
    void answerEdited(const QString& path, const Edit& edit)
    {
        const auto reply = awaitEvent(NetworkTransport::shared()->requestWith(
            path.mid(1), HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, true, false));
        ASSERT_TRUE(reply.value.has_value());
        QJsonObject record = reply.value->toObject();
        edit(record);
        const QByteArray route = path.toUtf8();
        fault("GET", route.constData(), 200, 1, record);
    }

    // Pushes a page its assembly built onto the stack.
    Page* push(ui::ViewController* built)
    {
        auto* page = qobject_cast<Page*>(built);
        EXPECT_NE(page, nullptr);
        navigation->pushViewController(page, true);
        KeyWindow::settle();
        return page;
    }

    std::shared_ptr<Presenter> presenter() const { return std::dynamic_pointer_cast<Presenter>(vc->eventHandler); }
    std::shared_ptr<Interactor> interactor() const
    {
        return std::dynamic_pointer_cast<Interactor>(presenter()->interactor());
    }
    bool feedRunning() const
    {
        SocketsFacade* facade = interactor()->liveUpdates().socketsFacade();
        return facade && facade->subscriber().socketManager().isRunning();
    }
    bool loadingShown() const
    {
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }
    // The methods of the watchlist requests the service received, oldest first.
    QStringList watchlistRequests() const
    {
        QStringList found;
        for (const QJsonObject& request : requests({}, QStringLiteral("/api/WatchListItem"))) {
            found.append(request.value("method").toString());
        }
        return found;
    }
    static void tap(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        KeyWindow::settle();
    }

    // The alert editor presented over the page, if any.
    SetAlertVC* editor() const
    {
        auto* presented = qobject_cast<ui::NavigationController*>(vc->presentedViewController());
        return presented ? qobject_cast<SetAlertVC*>(presented->topViewController()) : nullptr;
    }
    // The editor, once its rows are there.
    SetAlertVC* loadedEditor() const
    {
        SetAlertVC* shown = nullptr;
        const bool loaded = testwait::waitUntil([&] {
            shown = editor();
            return shown && shown->controller()->manager()->storage()->totalNumberOfItems() > 0;
        });
        KeyWindow::settle();
        return loaded ? shown : nullptr;
    }

    // The bar's right items of the open page, from the right edge inwards: trader call, watchlist,
    // set alert.
    void expectPhoneWatchlistAndSetAlertFromTheRightEdge() const
    {
        const QList<ui::BarButtonItem> items = vc->navigationItem()->rightBarButtonItems();
        ASSERT_EQ(items.size(), 3);
        EXPECT_EQ(items.at(0).customView(), vc->phoneButton());
        EXPECT_EQ(items.at(1).customView(), vc->watchlistNavigationButton());
        EXPECT_EQ(items.at(2).customView(), vc->setAlertButton());
        const auto left = [&](QWidget* button) { return button->mapTo(window(), QPoint()).x(); };
        EXPECT_GT(left(vc->phoneButton()), left(vc->watchlistNavigationButton()));
        EXPECT_GT(left(vc->watchlistNavigationButton()), left(vc->setAlertButton()));
    }

    // A subscriber's add, then remove, through the watchlist button of the open page, each answer
    // held back a moment: the indicator shows while the request is out, then goes, and the button
    // follows the new state; one request each. `check(selected)` looks at what the page keeps.
    void expectWatchlistAddThenRemove(const std::function<void(bool selected)>& check)
    {
        ProgressButton* watchlist = vc->watchlistNavigationButton();
        ASSERT_FALSE(watchlist->isSelected());
        watchlist->setActionTimeoutDelay(0); // every tap counts
        const struct {
            const char* method;
            bool selected;
        } taps[] = { { "POST", true }, { "DELETE", false } };
        for (const auto& t : taps) {
            SCOPED_TRACE(t.method);
            clearRequests();
            delay(t.method, "/api/WatchListItem", 1000, 1);
            tap(watchlist);
            EXPECT_TRUE(testwait::waitUntil([&] { return loadingShown(); })) << "a request went out";
            ASSERT_TRUE(testwait::waitUntil([&] { return watchlist->isSelected() == t.selected && !loadingShown(); }));
            EXPECT_EQ(watchlistRequests(), QStringList { QLatin1String(t.method) });
            check(t.selected);
        }
    }

    QTemporaryDir folder;
    PlaceholderVC* list = nullptr;
    ui::NavigationController* navigation = nullptr;
    Page* vc = nullptr;
};
