#include "Platform/Widgets/ViewController.h"

#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/PresentationHost.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/Window.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QtGlobal>

namespace ui {

namespace {
const char *nameOf(const QObject *object)
{
    return object->metaObject()->className();
}
} // namespace

ViewController::ViewController(QObject *parent)
    : QObject(parent)
{
}

ViewController::~ViewController()
{
    // Whatever this controller presents goes with it.
    delete m_presented.data();
    if (m_presenting && m_presenting->m_presented == this) {
        m_presenting->m_presented = nullptr;
    }
    if (m_window) {
        m_window->rootDestroyed(this);
    }
    if (m_parent) {
        m_parent->m_children.removeOne(this);
        m_parent = nullptr;
    }
    // Children first, while this controller is still whole; their views go with them.
    const auto children = m_children;
    m_children.clear();
    for (ViewController *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
    delete m_view.data();
    delete m_presentationHost.data();
}

QWidget *ViewController::view()
{
    if (!m_view && !m_loadingView) {
        m_loadingView = true;
        loadView();
        if (!m_view) {
            setView(new QWidget);
        }
        m_loadingView = false;
        viewDidLoad();
    }
    return m_view;
}

QWidget *ViewController::viewIfLoaded() const
{
    return m_view;
}

bool ViewController::isViewLoaded() const
{
    return !m_view.isNull();
}

void ViewController::loadViewIfNeeded()
{
    view();
}

void ViewController::loadView()
{
    setView(new QWidget);
}

void ViewController::setView(QWidget *view)
{
    if (m_view == view) {
        return;
    }
    if (m_view) {
        m_view->removeEventFilter(this);
    }
    m_view = view;
    if (m_view) {
        m_view->installEventFilter(this);
    }
}

QString ViewController::title() const
{
    return m_title;
}

void ViewController::setTitle(const QString &title)
{
    if (m_title == title) {
        return;
    }
    m_title = title;
    navigationItem()->setTitle(title);
    emit titleChanged(title);
}

NavigationItem *ViewController::navigationItem()
{
    if (!m_navigationItem) {
        m_navigationItem = new NavigationItem(this);
        m_navigationItem->setTitle(m_title);
    }
    return m_navigationItem;
}

ViewController *ViewController::parentViewController() const
{
    return m_parent;
}

NavigationController *ViewController::navigationController() const
{
    for (ViewController *c = m_parent; c; c = c->m_parent) {
        if (auto *navigation = qobject_cast<NavigationController *>(c)) {
            return navigation;
        }
    }
    return nullptr;
}

TabBarController *ViewController::tabBarController() const
{
    for (ViewController *c = m_parent; c; c = c->m_parent) {
        if (auto *tabBar = qobject_cast<TabBarController *>(c)) {
            return tabBar;
        }
    }
    return nullptr;
}

ViewController *ViewController::presentationRoot() const
{
    auto *c = const_cast<ViewController *>(this);
    while (c->m_parent) {
        c = c->m_parent;
    }
    return c;
}

Window *ViewController::window() const
{
    const ViewController *root = presentationRoot();
    if (root->m_window) {
        return root->m_window;
    }
    if (root->m_presenting) {
        return root->m_presenting->window();
    }
    return nullptr;
}

QList<ViewController *> ViewController::childViewControllers() const
{
    return m_children;
}

void ViewController::attachChild(ViewController *child, int index)
{
    if (child->m_parent && child->m_parent != this) {
        child->m_parent->detachChild(child);
    }
    if (child->m_parent == this) {
        m_children.removeOne(child);
    }
    child->m_parent = this;
    child->setParent(this);
    if (index < 0 || index > m_children.size()) {
        m_children.append(child);
    } else {
        m_children.insert(index, child);
    }
}

void ViewController::detachChild(ViewController *child)
{
    if (child->m_parent != this) {
        return;
    }
    m_children.removeOne(child);
    child->m_parent = nullptr;
}

std::optional<ViewController::ChildrenChange>
ViewController::childrenChange(const QList<ViewController *> &requested) const
{
    ChildrenChange change;
    for (ViewController *c : requested) {
        if (c && c != this && !change.controllers.contains(c)) {
            change.controllers.append(c);
        }
    }
    if (change.controllers == m_children) {
        return std::nullopt;
    }
    for (ViewController *c : change.controllers) {
        if (!m_children.contains(c)) {
            change.added.append(c);
        }
    }
    for (ViewController *c : m_children) {
        if (!change.controllers.contains(c)) {
            change.removed.append(c);
        }
    }
    return change;
}

void ViewController::beginChildrenChange(const ChildrenChange &change)
{
    for (ViewController *c : change.added) {
        c->willMove(this);
    }
    for (ViewController *c : change.removed) {
        c->willMove(nullptr);
    }
}

void ViewController::applyChildrenChange(const ChildrenChange &change, QLayout *pages)
{
    for (ViewController *c : change.removed) {
        detachChild(c);
        if (QWidget *view = c->viewIfLoaded(); view && pages) {
            pages->removeWidget(view);
            view->hide();
        }
    }
    for (int i = 0; i < change.controllers.size(); ++i) {
        attachChild(change.controllers[i], i);
    }
}

void ViewController::endChildrenChange(const ChildrenChange &change)
{
    for (ViewController *c : change.added) {
        c->didMove(this);
    }
    for (ViewController *c : change.removed) {
        c->didMove(nullptr);
        c->deleteLater();
    }
}

void ViewController::addChild(ViewController *child)
{
    if (!child || child == this || child->m_parent == this) {
        return;
    }
    if (child->m_window || child->m_presenting) {
        qWarning("ui: %s cannot become a child while it is a window root or presented", nameOf(child));
        return;
    }
    child->willMove(this);
    attachChild(child);
}

void ViewController::removeFromParent()
{
    ViewController *parent = m_parent;
    if (!parent) {
        return;
    }
    parent->detachChild(this);
    // The former parent no longer owns it; whoever removed it does.
    setParent(nullptr);
    didMove(nullptr);
}

void ViewController::willMove(ViewController *parent)
{
    Q_UNUSED(parent);
}

void ViewController::didMove(ViewController *parent)
{
    Q_UNUSED(parent);
}

ViewController::ModalPresentationStyle ViewController::modalPresentationStyle() const
{
    return m_modalPresentationStyle;
}

void ViewController::setModalPresentationStyle(ModalPresentationStyle style)
{
    m_modalPresentationStyle = style;
}

ViewController *ViewController::presentedViewController() const
{
    const ViewController *owner = presentationOwner();
    return owner ? owner->m_presented.data() : nullptr;
}

ViewController *ViewController::presentationOwner() const
{
    for (const ViewController *c = this; c; c = c->m_parent) {
        if (c->m_presented) {
            return const_cast<ViewController *>(c);
        }
    }
    return nullptr;
}

ViewController *ViewController::presentingViewController() const
{
    for (const ViewController *c = this; c; c = c->m_parent) {
        if (c->m_presenting) {
            return c->m_presenting;
        }
    }
    return nullptr;
}

void ViewController::present(ViewController *controller, bool animated, std::function<void()> completion)
{
    if (!controller || controller == this) {
        return;
    }
    Window *window = this->window();
    if (!window) {
        qWarning("ui: %s cannot present %s: it is not in a window", nameOf(this), nameOf(controller));
        return;
    }
    if (m_presented) {
        qWarning("ui: %s cannot present %s: it already presents %s", nameOf(this), nameOf(controller),
                 nameOf(m_presented));
        return;
    }
    ViewController *context = presentationRoot();
    if (context != window->topPresentedViewController()) {
        qWarning("ui: %s cannot present %s: another controller is presented above it", nameOf(this),
                 nameOf(controller));
        return;
    }
    if (controller->m_parent || controller->m_window || controller->m_presenting) {
        qWarning("ui: %s cannot be presented: it is already shown elsewhere", nameOf(controller));
        return;
    }

    controller->m_presenting = this;
    controller->setParent(this);
    m_presented = controller;
    auto *host = new PresentationHost(controller->m_modalPresentationStyle, window->presentationLayer());
    controller->m_presentationHost = host;
    host->setContent(controller->view());

    const bool onScreen = window->isVisible();
    const bool coversPresenter = controller->m_modalPresentationStyle == ModalPresentationStyle::FullScreen;
    if (onScreen) {
        if (coversPresenter) {
            context->beginAppearanceTransition(false, animated);
        }
        controller->beginAppearanceTransition(true, animated);
    }
    window->pushPresentation(controller);
    if (onScreen) {
        controller->endAppearanceTransition();
        if (coversPresenter) {
            context->endAppearanceTransition();
        }
    }
    if (completion) {
        MainQueue::async(std::move(completion));
    }
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    // What this controller (or a container of it) presents goes; otherwise this controller goes.
    ViewController *presenter = presentationOwner();
    if (!presenter) {
        presenter = presentingViewController();
    }
    if (!presenter || !presenter->m_presented) {
        return;
    }
    ViewController *first = presenter->m_presented;
    Window *window = presenter->window();
    QList<ViewController *> removed;
    if (window) {
        const auto layers = window->presentedViewControllers();
        const auto from = layers.indexOf(first);
        if (from >= 0) {
            removed = layers.mid(from);
        }
    }
    if (removed.isEmpty()) {
        removed.append(first);
    }

    const bool onScreen = window && window->isVisible();
    ViewController *revealed = presenter->presentationRoot();
    QList<ViewController *> leaving;
    for (auto it = removed.crbegin(); it != removed.crend(); ++it) {
        const auto state = (*it)->m_appearance;
        if (state == AppearanceState::Appeared || state == AppearanceState::Appearing) {
            leaving.append(*it);
        }
    }
    const bool revealedAppears = onScreen && (revealed->m_appearance == AppearanceState::Disappeared
                                              || revealed->m_appearance == AppearanceState::Disappearing);
    if (onScreen) {
        for (ViewController *c : leaving) {
            c->beginAppearanceTransition(false, animated);
        }
        if (revealedAppears) {
            revealed->beginAppearanceTransition(true, animated);
        }
    }
    if (window) {
        window->removePresentations(removed);
    }
    for (ViewController *c : removed) {
        if (c->m_presenting && c->m_presenting->m_presented == c) {
            c->m_presenting->m_presented = nullptr;
        }
        if (c->m_presentationHost) {
            c->m_presentationHost->hide();
        }
    }
    if (onScreen) {
        if (revealedAppears) {
            revealed->endAppearanceTransition();
        }
        for (ViewController *c : leaving) {
            c->endAppearanceTransition();
        }
    }
    // The dismissed controllers (each owned by the one that presented it) go on a later pass, so
    // that a button of theirs can dismiss them from its own click handler.
    first->m_presenting = nullptr;
    first->deleteLater();
    if (completion) {
        MainQueue::async(std::move(completion));
    }
}

ViewController::AppearanceState ViewController::appearanceState() const
{
    return m_appearance;
}

QMargins ViewController::safeAreaInsets() const
{
    Window *window = this->window();
    if (!window || !m_view || !window->isAncestorOf(m_view)) {
        return {};
    }
    const QMargins insets = window->safeAreaInsets();
    const QPoint topLeft = m_view->mapTo(window, QPoint(0, 0));
    const QRect inWindow(topLeft, m_view->size());
    return QMargins(qMax(0, insets.left() - inWindow.left()), qMax(0, insets.top() - inWindow.top()),
                    qMax(0, inWindow.right() + 1 - (window->width() - insets.right())),
                    qMax(0, inWindow.bottom() + 1 - (window->height() - insets.bottom())));
}

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated)
{
    if (isAppearing) {
        if (m_appearance == AppearanceState::Appeared || m_appearance == AppearanceState::Appearing) {
            return;
        }
        loadViewIfNeeded();
        m_appearance = AppearanceState::Appearing;
        m_appearanceAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == AppearanceState::Disappeared || m_appearance == AppearanceState::Disappearing) {
            return;
        }
        m_appearance = AppearanceState::Disappearing;
        m_appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    for (ViewController *child : childrenForAppearance()) {
        child->beginAppearanceTransition(isAppearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == AppearanceState::Appearing) {
        m_appearance = AppearanceState::Appeared;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearance == AppearanceState::Disappearing) {
        m_appearance = AppearanceState::Disappeared;
        viewDidDisappear(m_appearanceAnimated);
    } else {
        return;
    }
    const auto children = m_children;
    for (ViewController *child : children) {
        if (child->m_appearance == AppearanceState::Appearing
            || child->m_appearance == AppearanceState::Disappearing) {
            child->endAppearanceTransition();
        }
    }
}

QList<ViewController *> ViewController::childrenForAppearance() const
{
    QList<ViewController *> shown;
    if (!m_view) {
        return shown;
    }
    for (ViewController *child : m_children) {
        if (child->m_view && m_view->isAncestorOf(child->m_view) && child->m_view->isVisibleTo(m_view)) {
            shown.append(child);
        }
    }
    return shown;
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            viewWillLayoutSubviews();
            break;
        case QEvent::Show:
        case QEvent::Hide:
            // A custom container showing or hiding a child's view while the container is on screen.
            if (!event->spontaneous() && m_parent && m_parent->forwardsAppearanceByChildVisibility()
                && m_parent->m_appearance == AppearanceState::Appeared) {
                const bool showing = event->type() == QEvent::Show;
                if (showing ? m_appearance == AppearanceState::Disappeared
                            : m_appearance == AppearanceState::Appeared) {
                    beginAppearanceTransition(showing, false);
                    endAppearanceTransition();
                }
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ViewController::notifySafeAreaInsetsChanged()
{
    if (m_view) {
        viewSafeAreaInsetsDidChange();
    }
}

} // namespace ui
