/*
 * Drives a list screen inside a real window and reads back what it shows and which requests the
 * service recorded. SetUp puts a placeholder page at the root of a navigation controller; a
 * derived test then builds its list and hands it to show(), which fills `vc`. The helpers for the
 * table, header, presenter and interactor go through `vc`, so they need it set first. After an
 * action that loads data, settle() has to run before rows or queries are read.
 */
#pragma once

#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QTest>

// A warrants or mini-futures list pushed, as the More menu pushes it, on a page titled "More",
// against the local service. `Traits` names the list's view controller (`VC`), presenter,
// interactor, header view and its route ("/api/Warrants").
template<typename Traits>
class ListScreenTest : public ScreenTest
{
public:
    using VC = typename Traits::VC;

    void SetUp() override
    {
        ScreenTest::SetUp();
        below = new PlaceholderVC(QStringLiteral("More"), assemblyFactory.serviceFactory()->makeErrorHandler());
        below->setTitle(QStringLiteral("More"));
        navigation = new ui::NavigationController(below);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
    }

    // Pushes a list its opener has set up and waits for its first answer.
    void show(ui::ViewController* list)
    {
        // A controller of another class becomes null here, and the check below stops before it is
        // pushed.
        vc = qobject_cast<VC*>(list);
        ASSERT_NE(vc, nullptr);
        navigation->pushViewController(vc, false);
        KeyWindow::settle();
        settle();
    }

    void settle()
    {
        // Both waits are needed: the network going quiet says nothing about the interactor having
        // finished with the answer. The loading flag is looked at only once the first wait has
        // succeeded.
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_)
                    && testwait::waitUntil([&] { return !interactor()->isLoadingData(); }));
        KeyWindow::settle();
    }
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }

    // Every list request so far, each query as key -> first value.
    QList<QMap<QString, QString>> pageQueries() const
    {
        QList<QMap<QString, QString>> result;
        for (const QJsonObject& request : requests(QStringLiteral("GET"), QString::fromLatin1(Traits::route))) {
            QMap<QString, QString> query;
            const QJsonObject values = request.value("query").toObject();
            for (auto it = values.begin(); it != values.end(); ++it) {
                // Values come as arrays, so ["0"] under "filter.pageNumber" is stored as "0". The
                // array must hold at least one value.
                query.insert(it.key(), it.value().toArray().first().toString());
            }
            result.append(query);
        }
        return result;
    }

    std::shared_ptr<typename Traits::Presenter> presenter() const
    {
        return std::dynamic_pointer_cast<typename Traits::Presenter>(vc->eventHandler);
    }
    std::shared_ptr<typename Traits::Interactor> interactor() const
    {
        return std::dynamic_pointer_cast<typename Traits::Interactor>(presenter()->interactor());
    }
    ui::TableView* table() const { return vc->controller()->tableView(); }
    int rows() const
    {
        ui::MemoryStorage* storage = vc->controller()->manager()->storage();
        // Only section 0 is counted, and storage without sections gives 0 instead of being asked
        // for a section it lacks.
        return storage->numberOfSections() > 0 ? storage->numberOfItems(0) : 0;
    }
    qreal headerHeight() const { return table()->numberOfSections() > 0 ? table()->rectForHeader(0).height() : 0; }
    WarrantsFilterView* filterBar() const
    {
        auto* header = dynamic_cast<typename Traits::HeaderView*>(table()->headerView(0));
        return header ? header->filterView() : nullptr;
    }
    bool emptyTextShown() const
    {
        QWidget* view = emptyView(*table());
        return view && view->isVisible();
    }
    QString emptyText() const
    {
        // Reads the label whether or not it is visible, so a test checks emptyTextShown() as well.
        QWidget* view = emptyView(*table());
        auto* label = view ? view->findChild<ui::Label*>() : nullptr;
        return label ? label->text() : QString();
    }

    void scrollToEnd()
    {
        // The largest useful offset: content 1000 high in a table 600 high gives 400, while
        // content of 300 gives 0 rather than a negative offset.
        table()->setContentOffset(QPointF(0, std::max(0.0, table()->contentSize().height() - table()->height())));
        KeyWindow::settle();
    }
    void tap(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        KeyWindow::settle();
    }
    // The screen at the root of the navigation controller presented over the list.
    template<typename Screen>
    Screen* presentedRoot() const
    {
        // Null when nothing is presented, when the presented controller is no navigation
        // controller, or when its root is another kind of screen.
        auto* stack = qobject_cast<ui::NavigationController*>(vc->presentedViewController());
        return stack ? qobject_cast<Screen*>(stack->viewControllers().value(0)) : nullptr;
    }

    PlaceholderVC* below = nullptr;
    ui::NavigationController* navigation = nullptr;
    VC* vc = nullptr;
};
