/*
 * Turns each stack edit, from a push to a whole replacement, into a complete list of controllers
 * for replaceStack(), which swaps the children, runs the appearance transitions and then updates
 * the content area and the bar. The stack is the base class's child list with the top last; no
 * second copy is kept here. The widgets exist only once loadView() has run, yet the stack may
 * change earlier, so showTop() and refreshBar() return early without them and loadView() calls
 * both to catch up.
 */
#include "Platform/Widgets/NavigationController.h"

#include "Platform/Widgets/InteractivePopGesture.h"
#include "Platform/Widgets/NavigationBar.h"
#include "Platform/Widgets/NavigationItem.h"

#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

NavigationController::NavigationController(ViewController* rootViewController, QObject* parent)
    : ViewController(parent)
    , appearance_(NavigationBarAppearance::defaultAppearance())
{
    // Without a root the stack starts empty: topViewController() returns null and the bar is given
    // no item.
    if (rootViewController) {
        replaceStack({ rootViewController }, false);
    }
}

NavigationController::~NavigationController() = default;

QList<ViewController*> NavigationController::viewControllers() const
{
    return childViewControllers();
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    replaceStack(controllers, animated);
}

void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    // A controller can stand in the stack only once, so pushing null or one that is already there
    // changes nothing.
    if (!controller || viewControllers().contains(controller)) {
        return;
    }
    replaceStack(viewControllers() << controller, animated);
}

void NavigationController::popViewController(bool animated)
{
    const auto stack = viewControllers();
    if (stack.size() > 1) {
        replaceStack(stack.mid(0, stack.size() - 1), animated);
    }
}

void NavigationController::popToRootViewController(bool animated)
{
    const auto stack = viewControllers();
    if (stack.size() > 1) {
        replaceStack({ stack.first() }, animated);
    }
}

void NavigationController::popToViewController(ViewController* controller, bool animated)
{
    const auto stack = viewControllers();
    const auto index = stack.indexOf(controller);
    // Rules out -1, for a controller that is not in the stack, and the top itself, above which
    // there is nothing to pop. With [A, B, C] and B the index is 1, and mid(0, 2) keeps [A, B].
    if (index >= 0 && index < stack.size() - 1) {
        replaceStack(stack.mid(0, index + 1), animated);
    }
}

ViewController* NavigationController::topViewController() const
{
    const auto stack = childViewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

StatusBarStyle NavigationController::preferredStatusBarStyle() const
{
    const ViewController* top = topViewController();
    return top ? top->preferredStatusBarStyle() : StatusBarStyle::standard;
}

ViewController* NavigationController::visibleViewController() const
{
    if (ViewController* presented = presentedViewController()) {
        return presented;
    }
    return topViewController();
}

NavigationBar* NavigationController::navigationBar()
{
    // bar_ is null until the view is loaded, so asking for the bar can build the whole view.
    loadViewIfNeeded();
    return bar_;
}

InteractivePopGesture* NavigationController::interactivePopGestureRecognizer()
{
    loadViewIfNeeded();
    return popGesture_;
}

bool NavigationController::isNavigationBarHidden() const
{
    return barHidden_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated);
    // Remembered even while there is no bar; loadView() applies the flag when it creates one.
    barHidden_ = hidden;
    if (bar_) {
        bar_->setVisible(!hidden);
    }
}

void NavigationController::loadView()
{
    auto* root = new QWidget;
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new NavigationBar(root);
    bar_->setAppearance(appearance_);
    bar_->setVisible(!barHidden_);
    connect(bar_, &NavigationBar::backRequested, this, [this] { popViewController(true); });
    content_ = new QWidget(root);
    // showTop() casts content_'s layout to QStackedLayout without a check, so the two must change
    // together.
    new QStackedLayout(content_);
    layout->addWidget(bar_);
    layout->addWidget(content_, 1);
    popGesture_ = new InteractivePopGesture(
        content_, [this] { popViewController(true); }, this);
    // Reads the stack at the time of the question: false with the root alone, where
    // popViewController() would do nothing.
    popGesture_->setDelegate([this] { return viewControllers().size() > 1; });
    setView(root);
    showTop();
    refreshBar();
}

QList<ViewController*> NavigationController::childrenForAppearance() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*> { top } : QList<ViewController*> {};
}

void NavigationController::viewSafeAreaInsetsDidChange()
{
    refreshBar();
}

// The order matters. The leaving top starts to disappear while it is still in the stack, the
// children change, the arriving top starts to appear, and the widgets switch; only then do the
// transitions end and the signal go out.
void NavigationController::replaceStack(const QList<ViewController*>& requested, bool animated)
{
    const auto change = childrenChange(requested);
    if (!change) {
        return;
    }
    ViewController* oldTop = topViewController();
    ViewController* newTop = change->controllers.isEmpty() ? nullptr : change->controllers.last();
    // Transitions run only when the top differs and this controller is not itself off screen.
    // Going from [A, B, C] to [A, C] keeps C on top, so no callbacks fire here, but refreshBar()
    // still runs and the back title now comes from A.
    const bool switchShown = oldTop != newTop && appearanceState() != AppearanceState::Disappeared;

    beginChildrenChange(*change);
    if (switchShown && oldTop) {
        oldTop->beginAppearanceTransition(false, animated);
    }
    // The stack changes before the arriving top appears (and, pushed, loads its view), so that it
    // finds itself in its navigation controller, with the new stack, from viewDidLoad on.
    applyChildrenChange(*change, content_ ? content_->layout() : nullptr);
    if (switchShown && newTop) {
        newTop->beginAppearanceTransition(true, animated);
    }
    showTop();
    refreshBar();
    if (switchShown) {
        if (oldTop) {
            oldTop->endAppearanceTransition();
        }
        // While this controller is still in a transition of its own, the new top's is left open
        // rather than ended ahead of it.
        if (newTop && appearanceState() == AppearanceState::Appeared) {
            newTop->endAppearanceTransition();
        }
    }
    endChildrenChange(*change);
    emit viewControllersChanged();
}

void NavigationController::showTop()
{
    ViewController* top = topViewController();
    if (!content_ || !top) {
        return;
    }
    auto* stack = static_cast<QStackedLayout*>(content_->layout());
    QWidget* view = top->view();
    // The view must be in the layout before setCurrentWidget() can select it, and one already
    // there is not added again.
    if (stack->indexOf(view) < 0) {
        stack->addWidget(view);
    }
    stack->setCurrentWidget(view);
    view->show();
}

void NavigationController::refreshBar()
{
    if (!bar_) {
        return;
    }
    // Drops the connections of the previous refresh first. Otherwise every refresh would add
    // another set, and items no longer at or just below the top would keep calling this method.
    for (const auto& connection : std::as_const(itemConnections_)) {
        disconnect(connection);
    }
    itemConnections_.clear();
    const auto stack = viewControllers();
    ViewController* top = stack.isEmpty() ? nullptr : stack.last();
    if (!top) {
        bar_->setItem(nullptr, false, std::nullopt);
        return;
    }
    NavigationItem* item = top->navigationItem();
    // The bar shows the top item and, in its back button, the title of the one below.
    itemConnections_.append(connect(item, &NavigationItem::changed, this, &NavigationController::refreshBar));
    if (stack.size() > 1) {
        itemConnections_.append(connect(stack.at(stack.size() - 2)->navigationItem(), &NavigationItem::changed, this,
                                        &NavigationController::refreshBar));
    }

    // Large titles: an item asks for always or never; automatic follows the controller below
    // (the root shows one).
    bool large = false;
    if (bar_->prefersLargeTitles()) {
        // Walks from the root up and carries the result along, so the last Always or Never decides
        // for the automatic items above it. Automatic, Never, Automatic gives true, false, false:
        // the top shows a small title.
        for (ViewController* c : stack) {
            switch (c->navigationItem()->largeTitleDisplayMode()) {
            case NavigationItem::LargeTitleDisplayMode::Always: large = true; break;
            case NavigationItem::LargeTitleDisplayMode::Never: large = false; break;
            case NavigationItem::LargeTitleDisplayMode::Automatic: large = (c == stack.first()) ? true : large; break;
            }
        }
    }
    // Stays empty for the root, which has nothing to go back to; an untitled controller below
    // still yields a title, "Back".
    std::optional<QString> backTitle;
    if (stack.size() > 1) {
        const QString previous = stack.at(stack.size() - 2)->navigationItem()->title();
        backTitle = previous.isEmpty() ? QStringLiteral("Back") : previous;
    }
    // Read anew on each refresh, which is why viewSafeAreaInsetsDidChange() needs only to call
    // this method.
    bar_->setTopInset(safeAreaInsets().top());
    bar_->setItem(item, large, backTitle);
}

} // namespace ui
