/*
 * Puts one visible window through navigation, modal, tab, root and visibility changes and compares
 * the exact order of the appearance callbacks that its controllers log. Each row of the parameter
 * table holds a preparation, an action and the expected log. The test body drains the event loop
 * after both steps and clears the log between them, so only the action's callbacks count. A
 * separate test covers a custom container that passes its own appearance on to the children in its
 * view. Whole lists are compared, so a missing, extra or reordered callback fails a case.
 */
#include "RecordingController.h"

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

#include <functional>
#include <memory>

using uitest::RecordingController;

namespace {

// A shown window whose root is a tab bar with two navigation stacks: tab 0 starts with A0,
// tab 1 with B0. Every controller writes its callbacks into one log.
struct Scene {
    // Declared first because make() hands its address to the controllers created by the
    // initialisers below. Members are destroyed in reverse order, so the log also outlives the
    // window.
    QStringList log;
    std::unique_ptr<ui::Window> window = std::make_unique<ui::Window>();
    ui::TabBarController* tabs = new ui::TabBarController;
    // nav0 and nav1 below take a0 and b0 in their initialisers, so these two must stay declared
    // before them.
    RecordingController* a0 = make("A0");
    RecordingController* b0 = make("B0");
    ui::NavigationController* nav0 = new ui::NavigationController(a0);
    ui::NavigationController* nav1 = new ui::NavigationController(b0);

    Scene()
    {
        tabs->setViewControllers({ nav0, nav1 }, false);
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // Runs once per scene, so many times in one process; calls after the first find the
        // application already launched.
        ui::Application::shared()->finishLaunching();
    }

    RecordingController* make(const char* name) { return new RecordingController(QString::fromLatin1(name), &log); }
};

struct OrderCase {
    const char* name;
    // Callbacks fired in this step are thrown away before the action runs.
    std::function<void(Scene&)> setUp;
    std::function<void(Scene&)> act;
    // An empty list is a real expectation: the action must fire no callback at all.
    QStringList expected;
};

// Fills the setUp field of cases that need no preparation; calling an empty std::function would
// throw std::bad_function_call.
void noSetUp(Scene&)
{
}

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class AppearanceOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(AppearanceOrder, FiresTheCallbacksInThePhoneOrder)
{
    Scene scene;
    GetParam().setUp(scene);
    // Lets animated transitions of the preparation finish, so that their late callbacks land
    // before the log is cleared and not in the action's part.
    uitest::drainEvents();
    scene.log.clear();

    GetParam().act(scene);
    uitest::drainEvents();

    EXPECT_EQ(scene.log, GetParam().expected);
}

// Pushes onto tab 0, the shown one, so the new controller covers whatever is on top there.
RecordingController* pushed(Scene& s, const char* name)
{
    auto* c = s.make(name);
    s.nav0->pushViewController(c, true);
    return c;
}

// A0 is the presenter in every case that uses this. The style is set before present() is called,
// since it decides whether A0 hears about the change.
RecordingController* presented(Scene& s, const char* name, ui::ViewController::ModalPresentationStyle style)
{
    auto* c = s.make(name);
    c->setModalPresentationStyle(style);
    s.a0->present(c, true);
    return c;
}

const auto kFull = ui::ViewController::ModalPresentationStyle::FullScreen;
const auto kSheet = ui::ViewController::ModalPresentationStyle::Automatic;

// The order depends on the kind of transition. A push ends with the old controller's didDisappear
// and then the new one's didAppear, a full-screen presentation ends the other way round, and a tab
// switch begins with the incoming controller's willAppear.
INSTANTIATE_TEST_SUITE_P(
    Containers, AppearanceOrder,
    ::testing::Values(
        OrderCase { "push",
                    noSetUp,
                    [](Scene& s) { pushed(s, "A1"); },
                    { "A0.willDisappear", "A1.willAppear", "A0.didDisappear", "A1.didAppear" } },
        OrderCase { "pop",
                    [](Scene& s) { pushed(s, "A1"); },
                    [](Scene& s) { s.nav0->popViewController(true); },
                    { "A1.willDisappear", "A0.willAppear", "A1.didDisappear", "A0.didAppear" } },
        OrderCase { "pop to root passes the middle controller by",
                    [](Scene& s) {
                        // A1 ends up between A0 and A2. It is covered before the action and after
                        // it, so the expected list has no entry for it.
                        pushed(s, "A1");
                        pushed(s, "A2");
                    },
                    [](Scene& s) { s.nav0->popToRootViewController(true); },
                    { "A2.willDisappear", "A0.willAppear", "A2.didDisappear", "A0.didAppear" } },
        OrderCase { "pop on the root does nothing", noSetUp, [](Scene& s) { s.nav0->popViewController(true); }, {} },
        OrderCase { "replacing the stack",
                    noSetUp,
                    [](Scene& s) {
                        // C1 is last in the list and becomes the visible top; C0 lies beneath it
                        // and gets no callback.
                        s.nav0->setViewControllers({ s.make("C0"), s.make("C1") }, false);
                    },
                    { "A0.willDisappear", "C1.willAppear", "A0.didDisappear", "C1.didAppear" } },
        OrderCase { "present full screen",
                    noSetUp,
                    [](Scene& s) { presented(s, "P", kFull); },
                    { "A0.willDisappear", "P.willAppear", "P.didAppear", "A0.didDisappear" } },
        OrderCase { "present as a sheet leaves the presenter alone",
                    noSetUp,
                    [](Scene& s) { presented(s, "P", kSheet); },
                    { "P.willAppear", "P.didAppear" } },
        OrderCase { "dismiss full screen",
                    [](Scene& s) { presented(s, "P", kFull); },
                    [](Scene& s) { s.a0->dismiss(true); },
                    { "P.willDisappear", "A0.willAppear", "A0.didAppear", "P.didDisappear" } },
        OrderCase { "dismiss a sheet",
                    [](Scene& s) { presented(s, "P", kSheet); },
                    [](Scene& s) { s.a0->presentedViewController()->dismiss(true); },
                    { "P.willDisappear", "P.didDisappear" } },
        OrderCase { "dismiss a full-screen stack under a sheet",
                    [](Scene& s) {
                        // Builds A0, then P full screen over it, then Q over P with the style left
                        // at its default. Dismissing from A0 takes both down, with Q reported
                        // before P in each phase.
                        auto* p = presented(s, "P", kFull);
                        auto* q = s.make("Q");
                        p->present(q, true);
                    },
                    [](Scene& s) { s.a0->dismiss(false); },
                    { "Q.willDisappear", "P.willDisappear", "A0.willAppear", "A0.didAppear", "Q.didDisappear",
                      "P.didDisappear" } },
        OrderCase { "an alert leaves the presenter alone",
                    noSetUp,
                    [](Scene& s) { s.a0->present(new ui::AlertController(QStringLiteral("T"), std::nullopt), true); },
                    {} },
        OrderCase { "tab switch",
                    noSetUp,
                    [](Scene& s) { s.tabs->setSelectedIndex(1); },
                    { "B0.willAppear", "A0.willDisappear", "A0.didDisappear", "B0.didAppear" } },
        OrderCase {
            "selecting the shown tab does nothing", noSetUp, [](Scene& s) { s.tabs->setSelectedIndex(0); }, {} },
        OrderCase { "a push on a tab that is not shown fires nothing",
                    noSetUp,
                    [](Scene& s) { s.nav1->pushViewController(s.make("B1"), true); },
                    {} },
        OrderCase { "replacing the window root",
                    noSetUp,
                    [](Scene& s) { s.window->setRootViewController(s.make("R")); },
                    { "A0.willDisappear", "R.willAppear", "A0.didDisappear", "R.didAppear" } },
        OrderCase { "hiding and showing the window",
                    noSetUp,
                    [](Scene& s) {
                        s.window->hide();
                        s.window->show();
                    },
                    { "A0.willDisappear", "A0.didDisappear", "A0.willAppear", "A0.didAppear" } },
        OrderCase { "a child shown inside a custom container on screen",
                    noSetUp,
                    [](Scene& s) {
                        auto* child = s.make("K");
                        // Containment runs in this order: adopt the child, place and show its
                        // view, then call didMove. A0 stays on screen throughout, so only K
                        // reports an appearance.
                        s.a0->addChild(child);
                        auto* layout = new QVBoxLayout(s.a0->view());
                        layout->addWidget(child->view());
                        child->view()->show();
                        child->didMove(s.a0);
                    },
                    { "K.willAppear", "K.didAppear" } }),
    [](const ::testing::TestParamInfo<OrderCase>& caseInfo) {
        // GoogleTest accepts only letters, digits and underscores here, and names must stay
        // distinct after the replacement. "pop on the root does nothing" becomes
        // "pop_on_the_root_does_nothing".
        std::string name;
        for (const char* p = caseInfo.param.name; *p; ++p) {
            // The cast matters because std::isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// Covering A0 must also report K, which is visible inside A0's view, and right after A0 in both
// phases. H was hidden beforehand, so it must stay out of the log.
TEST(CustomContainer, ForwardsItsOwnAppearanceToTheChildrenShownInItsView)
{
    Scene scene;
    auto* child = scene.make("K");
    auto* hiddenChild = scene.make("H");
    auto* layout = new QVBoxLayout(scene.a0->view());
    for (auto* c : { child, hiddenChild }) {
        scene.a0->addChild(c);
        layout->addWidget(c->view());
        c->didMove(scene.a0);
    }
    // Nobody calls show() on K: a layout on a visible parent shows added widgets later through the
    // event loop, except those hidden explicitly. Hence H is hidden before the drain.
    hiddenChild->view()->hide();
    uitest::drainEvents();
    scene.log.clear();

    // Not animated and not followed by a drain, so all six callbacks have to arrive before the
    // call returns.
    scene.nav0->pushViewController(scene.make("A1"), false);

    EXPECT_EQ(scene.log,
              (QStringList { "A0.willDisappear", "K.willDisappear", "A1.willAppear", "A0.didDisappear",
                             "K.didDisappear", "A1.didAppear" }));
}

} // namespace
