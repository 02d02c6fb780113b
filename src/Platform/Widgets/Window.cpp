#include "Platform/Widgets/Window.h"

#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/PresentationHost.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/ViewController.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace ui {

namespace {

// A platform's report of a window state is looked at once the reports waiting with it have been
// delivered: one look for all of them.
bool platformStateCheckQueued = false;

} // namespace

Window::Window(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    rootHost_ = new QWidget(this);
    auto* rootLayout = new QVBoxLayout(rootHost_);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    rootHost_->setGeometry(rect());

    presentationLayer_ = new QWidget(this);
    presentationLayer_->setGeometry(rect());
    presentationLayer_->hide();

    Application::shared()->registerWindow(this);
}

Window::~Window()
{
    Application::shared()->unregisterWindow(this);
    if (root_) {
        ViewController* root = root_;
        root_ = nullptr;
        root->window_ = nullptr;
        delete root;
    }
    // Controllers still waiting for their deferred deletion (a replaced root and whatever it
    // presents) go now, while this is still a whole window: they report their end to it.
    const auto leftovers = findChildren<ViewController*>();
    QList<QPointer<ViewController>> pending(leftovers.cbegin(), leftovers.cend());
    for (const QPointer<ViewController>& controller : pending) {
        if (controller) {
            controller->window_ = nullptr;
            delete controller.data();
        }
    }
}

ViewController* Window::rootViewController() const
{
    return root_;
}

void Window::setRootViewController(ViewController* controller)
{
    if (controller == root_) {
        return;
    }
    if (controller && (controller->parentViewController() || controller->presenting_ || controller->window_)) {
        qWarning("ui: %s cannot become the root: it is already shown elsewhere", controller->metaObject()->className());
        return;
    }
    ViewController* old = root_;
    const bool onScreen = isVisible();
    // Everything shown now leaves: the old root and what is presented over it.
    const QList<ViewController*> leaving = onScreen ? shownLayerControllers() : QList<ViewController*>();
    if (onScreen) {
        for (auto it = leaving.crbegin(); it != leaving.crend(); ++it) {
            (*it)->beginAppearanceTransition(false, false);
        }
    }

    if (controller) {
        controller->setParent(this);
        controller->window_ = this;
    }
    root_ = controller;
    if (controller) {
        QWidget* view = controller->view();
        rootHost_->layout()->addWidget(view);
        view->show();
        if (onScreen) {
            controller->beginAppearanceTransition(true, false);
        }
    }

    // Presentations belonged to the old root's controllers; they go with it.
    for (const auto& presented : std::as_const(presented_)) {
        if (presented && presented->presentationHost_) {
            presented->presentationHost_->hide();
        }
    }
    presented_.clear();
    if (old) {
        old->window_ = nullptr;
        if (QWidget* view = old->viewIfLoaded()) {
            rootHost_->layout()->removeWidget(view);
            view->hide();
        }
    }
    updateLayerVisibility();

    if (onScreen) {
        for (ViewController* c : leaving) {
            c->endAppearanceTransition();
        }
        if (controller) {
            controller->endAppearanceTransition();
        }
    }
    if (old) {
        // On a later pass: the old root may be replacing itself from one of its own handlers.
        old->deleteLater();
    }
    if (controller) {
        controller->notifySafeAreaInsetsChanged();
    }
    refreshTitle();
    emit rootViewControllerChanged(controller);
}

void Window::rootDestroyed(ViewController* root)
{
    if (root_ == root) {
        root_ = nullptr;
        presented_.clear();
        updateLayerVisibility();
    }
}

void Window::makeKeyAndVisible()
{
    makeKey();
    show();
}

void Window::makeKey()
{
    Application::shared()->setKeyWindow(this);
}

bool Window::isKeyWindow() const
{
    return Application::shared()->keyWindow() == this;
}

QList<ViewController*> Window::presentedViewControllers() const
{
    QList<ViewController*> result;
    for (const auto& presented : presented_) {
        if (presented) {
            result.append(presented);
        }
    }
    return result;
}

ViewController* Window::topPresentedViewController() const
{
    const auto presented = presentedViewControllers();
    return presented.isEmpty() ? root_ : presented.last();
}

QMargins Window::safeAreaInsets() const
{
    return safeAreaInsets_;
}

void Window::setSafeAreaInsets(const QMargins& insets)
{
    if (insets == safeAreaInsets_) {
        return;
    }
    safeAreaInsets_ = insets;
    for (ViewController* presented : presentedViewControllers()) {
        if (auto* host = qobject_cast<PresentationHost*>(presented->presentationHost_.data())) {
            host->setTopInset(insets.top());
        }
    }
    forEachController([](ViewController* c) { c->notifySafeAreaInsetsChanged(); });
    emit safeAreaInsetsChanged(insets);
}

QWidget* Window::presentationLayer() const
{
    return presentationLayer_;
}

void Window::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    if (visible == wasVisible) {
        QWidget::setVisible(visible);
        return;
    }
    const QList<ViewController*> shown = shownLayerControllers();
    for (ViewController* c : shown) {
        c->beginAppearanceTransition(visible, false);
    }
    QWidget::setVisible(visible);
    for (ViewController* c : shown) {
        c->endAppearanceTransition();
    }
    Application::shared()->updateState();
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Minimised or restored: the application's state moves; no appearance callback fires.
        if (!event->spontaneous()) {
            Application::shared()->updateState();
            return;
        }
        // The platform confirms a change late: a window minimised and restored at once (as an
        // opened notification does) is reported minimised, then restored, after both. Taken one
        // by one, these echoes would send the application to the background and back a second
        // time; looked at together, they leave it where it is. A change the platform makes on
        // its own (a window manager's minimise) counts the same way, one pass later.
        Application* application = Application::shared();
        if (application && !platformStateCheckQueued) {
            platformStateCheckQueued = true;
            QMetaObject::invokeMethod(
                application,
                [application] {
                    platformStateCheckQueued = false;
                    application->updateState();
                },
                Qt::QueuedConnection);
        }
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rootHost_->setGeometry(rect());
    presentationLayer_->setGeometry(rect());
    for (QObject* child : presentationLayer_->children()) {
        if (auto* host = qobject_cast<QWidget*>(child)) {
            host->setGeometry(presentationLayer_->rect());
        }
    }
}

void Window::setApplicationTitle(const QString& title)
{
    applicationTitle_ = title;
    refreshTitle();
}

void Window::refreshTitle()
{
    // An untitled layer on top (an alert, a sheet) leaves the name of the screen below it.
    QList<ViewController*> layers = presentedViewControllers();
    if (root_) {
        layers.prepend(root_);
    }
    QString title;
    for (auto it = layers.crbegin(); it != layers.crend() && title.isEmpty(); ++it) {
        title = nameInLayer(*it);
    }
    const QString shown = title.isEmpty() ? applicationTitle_ : title;
    if (windowTitle() != shown) {
        setWindowTitle(shown);
    }
}

QString Window::nameInLayer(ViewController* layer)
{
    QString name;
    for (ViewController* c = layer; c;) {
        if (!c->desktopTitle().isEmpty()) {
            name = c->desktopTitle();
        }
        if (auto* tabBar = qobject_cast<TabBarController*>(c)) {
            c = tabBar->selectedViewController();
        } else if (auto* navigation = qobject_cast<NavigationController*>(c)) {
            c = navigation->topViewController();
        } else {
            c = nullptr;
        }
    }
    return name;
}

void Window::pushPresentation(ViewController* presented)
{
    presented_.append(presented);
    // A presenter deleted without dismissing takes its presented controller along; the layers
    // below show again.
    connect(presented, &QObject::destroyed, this, &Window::updateLayerVisibility, Qt::UniqueConnection);
    if (auto* host = qobject_cast<PresentationHost*>(presented->presentationHost_.data())) {
        host->setGeometry(presentationLayer_->rect());
        host->setTopInset(safeAreaInsets_.top());
        host->raise();
    }
    updateLayerVisibility();
}

void Window::removePresentations(const QList<ViewController*>& removed)
{
    for (auto it = presented_.begin(); it != presented_.end();) {
        if (!*it || removed.contains(it->data())) {
            it = presented_.erase(it);
        } else {
            ++it;
        }
    }
    for (ViewController* c : removed) {
        if (c->presentationHost_) {
            c->presentationHost_->hide();
        }
    }
    updateLayerVisibility();
}

QList<ViewController*> Window::shownLayerControllers() const
{
    QList<ViewController*> shown;
    const auto presented = presentedViewControllers();
    for (auto it = presented.crbegin(); it != presented.crend(); ++it) {
        shown.prepend(*it);
        if ((*it)->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen) {
            return shown;
        }
    }
    if (root_) {
        shown.prepend(root_);
    }
    return shown;
}

void Window::updateLayerVisibility()
{
    const auto shown = shownLayerControllers();
    // The covered layers go before the window turns and the others show after it: no layer is
    // laid out in an orientation it does not show in.
    setLayersVisible(shown, false);
    followOrientation(shown);
    setLayersVisible(shown, true);
    refreshTitle();
}

void Window::setLayersVisible(const QList<ViewController*>& shown, bool visible)
{
    if ((root_ && shown.contains(root_)) == visible) {
        rootHost_->setVisible(visible);
    }
    bool anyPresented = false;
    for (ViewController* presented : presentedViewControllers()) {
        if (presented->presentationHost_) {
            const bool presentedShows = shown.contains(presented);
            if (presentedShows == visible) {
                presented->presentationHost_->setVisible(visible);
            }
            anyPresented = anyPresented || presentedShows;
        }
    }
    if (anyPresented == visible) {
        presentationLayer_->setVisible(visible);
        if (visible) {
            presentationLayer_->raise();
        }
    }
}

void Window::followOrientation(const QList<ViewController*>& shown)
{
    ViewController* cover = shown.isEmpty() ? nullptr : shown.first();
    const Qt::ScreenOrientation orientation = cover && cover != root_
            && cover->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen
        ? cover->preferredInterfaceOrientationForPresentation()
        : Qt::PortraitOrientation;
    if (orientation == orientation_) {
        return;
    }
    orientation_ = orientation;
    const bool landscape = orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
    // The layers follow in resizeEvent.
    setFixedSize(landscape ? QSize(kHeight, kWidth) : QSize(kWidth, kHeight));
}

void Window::forEachController(const std::function<void(ViewController*)>& visit) const
{
    std::function<void(ViewController*)> walk = [&](ViewController* c) {
        visit(c);
        for (ViewController* child : c->childViewControllers()) {
            walk(child);
        }
        if (ViewController* presented = c->presentedViewController()) {
            walk(presented);
        }
    };
    if (root_) {
        walk(root_);
    }
}

} // namespace ui
