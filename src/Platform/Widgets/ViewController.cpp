/*
 * Drives a tree of controllers, each with a widget built on first use, and the chain of
 * controllers presented over one another in a window. Containers link through parent_ and
 * children_, presentations through presenting_ and presented_, and window() is found by following
 * both kinds of link from the topmost container. Appearance is a small state machine: each
 * transition needs a begin call, then an end call, and both pass down to the children. present(),
 * dismiss() and the view's event filter open and close these transitions around the change on
 * screen.
 */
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
const char* nameOf(const QObject* object)
{
    return object->metaObject()->className();
}
} // namespace

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{
}

// Breaks each link that other objects hold to this controller before its own members go. The
// presented controller goes first, since its destructor reaches back through presenting_ to clear
// presented_ here.
ViewController::~ViewController()
{
    // Whatever this controller presents goes with it.
    delete presented_.data();
    if (presenting_ && presenting_->presented_ == this) {
        presenting_->presented_ = nullptr;
    }
    if (window_) {
        window_->rootDestroyed(this);
    }
    if (parent_) {
        parent_->children_.removeOne(this);
        parent_ = nullptr;
    }
    // Children first, while this controller is still whole; their views go with them.
    const auto children = children_;
    // The list is emptied and each child's parent_ cleared before the delete, so a child's
    // destructor finds no parent and does not edit a list that is being walked.
    children_.clear();
    for (ViewController* child : children) {
        child->parent_ = nullptr;
        delete child;
    }
    delete view_.data();
    delete presentationHost_.data();
}

// Builds the view on the first call. loadingView_ stops recursion: a loadView() that itself calls
// view() gets whatever has been set so far, possibly null. An override that sets nothing still
// ends up with a plain widget.
QWidget* ViewController::view()
{
    if (!view_ && !loadingView_) {
        loadingView_ = true;
        loadView();
        if (!view_) {
            setView(new QWidget);
        }
        // Cleared before viewDidLoad(), which can call view() freely because view_ is set by then.
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

QWidget* ViewController::viewIfLoaded() const
{
    return view_;
}

bool ViewController::isViewLoaded() const
{
    return !view_.isNull();
}

void ViewController::loadViewIfNeeded()
{
    view();
}

void ViewController::loadView()
{
    setView(new QWidget);
}

// Moves the event filter from the old view to the new one, as layout and visibility handling
// depend on it. The old widget is only let go, not deleted.
void ViewController::setView(QWidget* view)
{
    if (view_ == view) {
        return;
    }
    if (view_) {
        view_->removeEventFilter(this);
    }
    view_ = view;
    if (view_) {
        viewWasLoaded_ = true;
        view_->installEventFilter(this);
    }
}

QString ViewController::title() const
{
    return title_;
}

void ViewController::setTitle(const QString& title)
{
    if (title_ == title) {
        return;
    }
    title_ = title;
    // title_ is already stored, so a navigation item created by this very call starts with the new
    // title too.
    navigationItem()->setTitle(title);
    emit titleChanged(title);
    if (Window* shownIn = window()) {
        shownIn->refreshTitle();
    }
}

QString ViewController::desktopTitle() const
{
    return desktopTitle_.isEmpty() ? title_ : desktopTitle_;
}

// An empty title brings back the fallback to title() in desktopTitle().
void ViewController::setDesktopTitle(const QString& title)
{
    if (desktopTitle_ == title) {
        return;
    }
    desktopTitle_ = title;
    if (Window* shownIn = window()) {
        shownIn->refreshTitle();
    }
}

// Created on first use as a QObject child of this controller, seeded with the title set so far.
NavigationItem* ViewController::navigationItem()
{
    if (!navigationItem_) {
        navigationItem_ = new NavigationItem(this);
        navigationItem_->setTitle(title_);
    }
    return navigationItem_;
}

ViewController* ViewController::parentViewController() const
{
    return parent_;
}

NavigationController* ViewController::navigationController() const
{
    for (ViewController* c = parent_; c; c = c->parent_) {
        if (auto* navigation = qobject_cast<NavigationController*>(c)) {
            return navigation;
        }
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* c = parent_; c; c = c->parent_) {
        if (auto* tabBar = qobject_cast<TabBarController*>(c)) {
            return tabBar;
        }
    }
    return nullptr;
}

ViewController* ViewController::presentationRoot() const
{
    auto* c = const_cast<ViewController*>(this);
    while (c->parent_) {
        c = c->parent_;
    }
    return c;
}

// Only the topmost container's links count: either it is a window's root, or the search goes on
// from the controller that presented it. Null when the chain ends without a window.
Window* ViewController::window() const
{
    const ViewController* root = presentationRoot();
    if (root->window_) {
        return root->window_;
    }
    if (root->presenting_) {
        return root->presenting_->window();
    }
    return nullptr;
}

QList<ViewController*> ViewController::childViewControllers() const
{
    return children_;
}

// Also moves a child that is already here. It is taken out first, so index counts positions in the
// list without it: with [A, B, C], attaching A at 2 gives [B, C, A]. An index outside the list
// appends. The QObject parent follows, which passes ownership to this controller.
void ViewController::attachChild(ViewController* child, int index)
{
    if (child->parent_ && child->parent_ != this) {
        child->parent_->detachChild(child);
    }
    if (child->parent_ == this) {
        children_.removeOne(child);
    }
    child->parent_ = this;
    child->setParent(this);
    if (index < 0 || index > children_.size()) {
        children_.append(child);
    } else {
        children_.insert(index, child);
    }
}

// Leaves the QObject parent as it is, so the child is still owned here until the caller reparents
// or deletes it.
void ViewController::detachChild(ViewController* child)
{
    if (child->parent_ != this) {
        return;
    }
    children_.removeOne(child);
    child->parent_ = nullptr;
}

// Compares the wanted children with the present ones, dropping nulls, this controller and repeats.
// With children [A, B], a request of [B, null, B, C] yields controllers [B, C], added [C] and
// removed [A]. The same list in the same order yields nullopt; a mere reordering yields a change
// with nothing added or removed.
std::optional<ViewController::ChildrenChange>
ViewController::childrenChange(const QList<ViewController*>& requested) const
{
    ChildrenChange change;
    for (ViewController* c : requested) {
        if (c && c != this && !change.controllers.contains(c)) {
            change.controllers.append(c);
        }
    }
    if (change.controllers == children_) {
        return std::nullopt;
    }
    for (ViewController* c : change.controllers) {
        if (!children_.contains(c)) {
            change.added.append(c);
        }
    }
    for (ViewController* c : children_) {
        if (!change.controllers.contains(c)) {
            change.removed.append(c);
        }
    }
    return change;
}

// First of three steps: begin, apply, end. The child list is still the old one while willMove()
// runs.
void ViewController::beginChildrenChange(const ChildrenChange& change)
{
    for (ViewController* c : change.added) {
        c->willMove(this);
    }
    for (ViewController* c : change.removed) {
        c->willMove(nullptr);
    }
}

void ViewController::applyChildrenChange(const ChildrenChange& change, QLayout* pages)
{
    for (ViewController* c : change.removed) {
        detachChild(c);
        if (QWidget* view = c->viewIfLoaded(); view && pages) {
            pages->removeWidget(view);
            view->hide();
        }
    }
    // Going upwards, each pass fixes position i and leaves those before it alone, so the list ends
    // in the requested order even when children only swap places.
    for (int i = 0; i < change.controllers.size(); ++i) {
        attachChild(change.controllers[i], i);
    }
}

// Last step, with the new list in place. Removed controllers are destroyed on a later event loop
// pass, unlike in removeFromParent(), which hands the controller to its caller.
void ViewController::endChildrenChange(const ChildrenChange& change)
{
    for (ViewController* c : change.added) {
        c->didMove(this);
    }
    for (ViewController* c : change.removed) {
        c->didMove(nullptr);
        c->deleteLater();
    }
}

// Calls willMove() but not didMove(). An existing child of this controller is left where it is.
void ViewController::addChild(ViewController* child)
{
    if (!child || child == this || child->parent_ == this) {
        return;
    }
    // window() reads window_ and presenting_ on the topmost container only, so these links would
    // be ignored once the child had a parent.
    if (child->window_ || child->presenting_) {
        qWarning("ui: %s cannot become a child while it is a window root or presented", nameOf(child));
        return;
    }
    child->willMove(this);
    attachChild(child);
}

void ViewController::removeFromParent()
{
    ViewController* parent = parent_;
    if (!parent) {
        return;
    }
    parent->detachChild(this);
    // The former parent no longer owns it; whoever removed it does.
    setParent(nullptr);
    didMove(nullptr);
}

void ViewController::willMove(ViewController* parent)
{
    Q_UNUSED(parent);
}

void ViewController::didMove(ViewController* parent)
{
    Q_UNUSED(parent);
}

ViewController::ModalPresentationStyle ViewController::modalPresentationStyle() const
{
    return modalPresentationStyle_;
}

void ViewController::setModalPresentationStyle(ModalPresentationStyle style)
{
    modalPresentationStyle_ = style;
}

ViewController* ViewController::presentedViewController() const
{
    const ViewController* owner = presentationOwner();
    return owner ? owner->presented_.data() : nullptr;
}

// The nearest controller, from this one up through its containers, that presents something.
ViewController* ViewController::presentationOwner() const
{
    for (const ViewController* c = this; c; c = c->parent_) {
        if (c->presented_) {
            return const_cast<ViewController*>(c);
        }
    }
    return nullptr;
}

ViewController* ViewController::presentingViewController() const
{
    for (const ViewController* c = this; c; c = c->parent_) {
        if (c->presenting_) {
            return c->presenting_;
        }
    }
    return nullptr;
}

// Refuses with a warning unless this controller is in a window, presents nothing yet, belongs to
// the topmost presented tree, and the other controller is free. The links are set before
// controller->view() is called, so window() already answers in its viewDidLoad().
void ViewController::present(ViewController* controller, bool animated, std::function<void()> completion)
{
    if (!controller || controller == this) {
        return;
    }
    Window* window = this->window();
    if (!window) {
        qWarning("ui: %s cannot present %s: it is not in a window", nameOf(this), nameOf(controller));
        return;
    }
    if (presented_) {
        qWarning("ui: %s cannot present %s: it already presents %s", nameOf(this), nameOf(controller),
                 nameOf(presented_));
        return;
    }
    ViewController* context = presentationRoot();
    if (context != window->topPresentedViewController()) {
        qWarning("ui: %s cannot present %s: another controller is presented above it", nameOf(this),
                 nameOf(controller));
        return;
    }
    if (controller->parent_ || controller->window_ || controller->presenting_) {
        qWarning("ui: %s cannot be presented: it is already shown elsewhere", nameOf(controller));
        return;
    }

    controller->presenting_ = this;
    controller->setParent(this);
    presented_ = controller;
    auto* host = new PresentationHost(controller->modalPresentationStyle_, window->presentationLayer());
    controller->presentationHost_ = host;
    host->setContent(controller->view());

    const bool onScreen = window->isVisible();
    // Only a full-screen presentation makes the presenter's whole container tree disappear; under
    // other styles it stays Appeared.
    const bool coversPresenter = controller->modalPresentationStyle_ == ModalPresentationStyle::FullScreen;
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
    ViewController* presenter = presentationOwner();
    if (!presenter) {
        presenter = presentingViewController();
    }
    if (!presenter || !presenter->presented_) {
        return;
    }
    ViewController* first = presenter->presented_;
    Window* window = presenter->window();
    QList<ViewController*> removed;
    if (window) {
        // Everything listed from the dismissed controller onwards leaves with it. With layers [A,
        // B, C], each presenting the next, A.dismiss() finds A as the owner and removes [B, C],
        // while C.dismiss() removes only [C].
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
    ViewController* revealed = presenter->presentationRoot();
    QList<ViewController*> leaving;
    // Walked backwards, so the controllers on top are told first that they disappear.
    for (auto it = removed.crbegin(); it != removed.crend(); ++it) {
        const auto state = (*it)->appearance_;
        if (state == AppearanceState::Appeared || state == AppearanceState::Appearing) {
            leaving.append(*it);
        }
    }
    // A presenter that was not covered is still Appeared and gets no second round of appearance
    // calls.
    const bool revealedAppears = onScreen
        && (revealed->appearance_ == AppearanceState::Disappeared
            || revealed->appearance_ == AppearanceState::Disappearing);
    if (onScreen) {
        for (ViewController* c : leaving) {
            c->beginAppearanceTransition(false, animated);
        }
        if (revealedAppears) {
            revealed->beginAppearanceTransition(true, animated);
        }
    }
    if (window) {
        window->removePresentations(removed);
    }
    for (ViewController* c : removed) {
        if (c->presenting_ && c->presenting_->presented_ == c) {
            c->presenting_->presented_ = nullptr;
        }
        if (c->presentationHost_) {
            c->presentationHost_->hide();
        }
    }
    // first->presenting_ is still set here, so window() and presentingViewController() keep
    // answering in viewDidDisappear().
    if (onScreen) {
        if (revealedAppears) {
            revealed->endAppearanceTransition();
        }
        for (ViewController* c : leaving) {
            c->endAppearanceTransition();
        }
    }
    // The dismissed controllers (each owned by the one that presented it) go on a later pass, so
    // that a button of theirs can dismiss them from its own click handler.
    first->presenting_ = nullptr;
    first->deleteLater();
    if (completion) {
        MainQueue::async(std::move(completion));
    }
}

ViewController::AppearanceState ViewController::appearanceState() const
{
    return appearance_;
}

// Only the part of the window's insets that the view really overlaps. In a window 800 high with
// insets of 20 at the top and 30 at the bottom, a view at y 10 with height 780 gets 20 - 10 = 10
// and 790 - 770 = 20. The + 1 is needed because QRect::right() and bottom() name the last pixel
// inside.
QMargins ViewController::safeAreaInsets() const
{
    Window* window = this->window();
    if (!window || !view_ || !window->isAncestorOf(view_)) {
        return {};
    }
    const QMargins insets = window->safeAreaInsets();
    const QPoint topLeft = view_->mapTo(window, QPoint(0, 0));
    const QRect inWindow(topLeft, view_->size());
    return QMargins(qMax(0, insets.left() - inWindow.left()), qMax(0, insets.top() - inWindow.top()),
                    qMax(0, inWindow.right() + 1 - (window->width() - insets.right())),
                    qMax(0, inWindow.bottom() + 1 - (window->height() - insets.bottom())));
}

// Does nothing if already in or heading for the wanted state, but may reverse a transition under
// way. The state changes before the callback, so a repeated call from there returns at once.
void ViewController::beginAppearanceTransition(bool isAppearing, bool animated)
{
    if (isAppearing) {
        if (appearance_ == AppearanceState::Appeared || appearance_ == AppearanceState::Appearing) {
            return;
        }
        loadViewIfNeeded();
        appearance_ = AppearanceState::Appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == AppearanceState::Disappeared || appearance_ == AppearanceState::Disappearing) {
            return;
        }
        appearance_ = AppearanceState::Disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    for (ViewController* child : childrenForAppearance()) {
        child->beginAppearanceTransition(isAppearing, animated);
    }
}

// Children are picked by their state, not their visibility, since a view may have been hidden
// since the begin call. Without an open transition nothing happens.
void ViewController::endAppearanceTransition()
{
    if (appearance_ == AppearanceState::Appearing) {
        appearance_ = AppearanceState::Appeared;
        viewDidAppear(appearanceAnimated_);
        if (Window* shownIn = window()) {
            shownIn->refreshTitle();
        }
    } else if (appearance_ == AppearanceState::Disappearing) {
        appearance_ = AppearanceState::Disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    const auto children = children_;
    for (ViewController* child : children) {
        if (child->appearance_ == AppearanceState::Appearing || child->appearance_ == AppearanceState::Disappearing) {
            child->endAppearanceTransition();
        }
    }
}

QList<ViewController*> ViewController::childrenForAppearance() const
{
    QList<ViewController*> shown;
    if (!view_) {
        return shown;
    }
    for (ViewController* child : children_) {
        // isVisibleTo() ignores whether view_ itself is shown, so this works before the container
        // reaches the screen. Children without a loaded view are skipped rather than made to load
        // one.
        if (child->view_ && view_->isAncestorOf(child->view_) && child->view_->isVisibleTo(view_)) {
            shown.append(child);
        }
    }
    return shown;
}

// Runs before the view handles the event. Spontaneous shows and hides, such as minimising the
// window, are not appearance changes. While the parent is itself in transition, its begin and end
// calls reach the child, so only an Appeared parent counts here.
bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest: viewWillLayoutSubviews(); break;
        case QEvent::Show:
        case QEvent::Hide:
            // A custom container showing or hiding a child's view while the container is on screen.
            if (!event->spontaneous() && parent_ && parent_->forwardsAppearanceByChildVisibility()
                && parent_->appearance_ == AppearanceState::Appeared) {
                const bool showing = event->type() == QEvent::Show;
                if (showing ? appearance_ == AppearanceState::Disappeared : appearance_ == AppearanceState::Appeared) {
                    beginAppearanceTransition(showing, false);
                    endAppearanceTransition();
                }
            }
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Does not force a view to load; without one, safeAreaInsets() is zero anyway.
void ViewController::notifySafeAreaInsetsChanged()
{
    if (view_) {
        viewSafeAreaInsetsDidChange();
    }
}

} // namespace ui
