#include "Platform/Widgets/Window.h"

#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/PresentationHost.h"
#include "Platform/Widgets/ViewController.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace ui {

Window::Window(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    m_rootHost = new QWidget(this);
    auto *rootLayout = new QVBoxLayout(m_rootHost);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    m_rootHost->setGeometry(rect());

    m_presentationLayer = new QWidget(this);
    m_presentationLayer->setGeometry(rect());
    m_presentationLayer->hide();

    Application::shared()->registerWindow(this);
}

Window::~Window()
{
    Application::shared()->unregisterWindow(this);
    if (m_root) {
        ViewController *root = m_root;
        m_root = nullptr;
        root->m_window = nullptr;
        delete root;
    }
    // Controllers still waiting for their deferred deletion (a replaced root and whatever it
    // presents) go now, while this is still a whole window: they report their end to it.
    const auto leftovers = findChildren<ViewController *>();
    QList<QPointer<ViewController>> pending(leftovers.cbegin(), leftovers.cend());
    for (const QPointer<ViewController> &controller : pending) {
        if (controller) {
            controller->m_window = nullptr;
            delete controller.data();
        }
    }
}

ViewController *Window::rootViewController() const
{
    return m_root;
}

void Window::setRootViewController(ViewController *controller)
{
    if (controller == m_root) {
        return;
    }
    if (controller && (controller->parentViewController() || controller->m_presenting || controller->m_window)) {
        qWarning("ui: %s cannot become the root: it is already shown elsewhere",
                 controller->metaObject()->className());
        return;
    }
    ViewController *old = m_root;
    const bool onScreen = isVisible();
    // Everything shown now leaves: the old root and what is presented over it.
    const QList<ViewController *> leaving = onScreen ? shownLayerControllers() : QList<ViewController *>();
    if (onScreen) {
        for (auto it = leaving.crbegin(); it != leaving.crend(); ++it) {
            (*it)->beginAppearanceTransition(false, false);
        }
    }

    if (controller) {
        controller->setParent(this);
        controller->m_window = this;
    }
    m_root = controller;
    if (controller) {
        QWidget *view = controller->view();
        m_rootHost->layout()->addWidget(view);
        view->show();
        if (onScreen) {
            controller->beginAppearanceTransition(true, false);
        }
    }

    // Presentations belonged to the old root's controllers; they go with it.
    for (const auto &presented : std::as_const(m_presented)) {
        if (presented && presented->m_presentationHost) {
            presented->m_presentationHost->hide();
        }
    }
    m_presented.clear();
    if (old) {
        old->m_window = nullptr;
        if (QWidget *view = old->viewIfLoaded()) {
            m_rootHost->layout()->removeWidget(view);
            view->hide();
        }
    }
    updateLayerVisibility();

    if (onScreen) {
        for (ViewController *c : leaving) {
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
    emit rootViewControllerChanged(controller);
}

void Window::rootDestroyed(ViewController *root)
{
    if (m_root == root) {
        m_root = nullptr;
        m_presented.clear();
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

QList<ViewController *> Window::presentedViewControllers() const
{
    QList<ViewController *> result;
    for (const auto &presented : m_presented) {
        if (presented) {
            result.append(presented);
        }
    }
    return result;
}

ViewController *Window::topPresentedViewController() const
{
    const auto presented = presentedViewControllers();
    return presented.isEmpty() ? m_root : presented.last();
}

QMargins Window::safeAreaInsets() const
{
    return m_safeAreaInsets;
}

void Window::setSafeAreaInsets(const QMargins &insets)
{
    if (insets == m_safeAreaInsets) {
        return;
    }
    m_safeAreaInsets = insets;
    for (ViewController *presented : presentedViewControllers()) {
        if (auto *host = qobject_cast<PresentationHost *>(presented->m_presentationHost.data())) {
            host->setTopInset(insets.top());
        }
    }
    forEachController([](ViewController *c) { c->notifySafeAreaInsetsChanged(); });
    emit safeAreaInsetsChanged(insets);
}

QWidget *Window::presentationLayer() const
{
    return m_presentationLayer;
}

void Window::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    if (visible == wasVisible) {
        QWidget::setVisible(visible);
        return;
    }
    const QList<ViewController *> shown = shownLayerControllers();
    for (ViewController *c : shown) {
        c->beginAppearanceTransition(visible, false);
    }
    QWidget::setVisible(visible);
    for (ViewController *c : shown) {
        c->endAppearanceTransition();
    }
    Application::shared()->updateState();
}

void Window::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Minimised or restored: the application's state moves; no appearance callback fires.
        Application::shared()->updateState();
    }
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_rootHost->setGeometry(rect());
    m_presentationLayer->setGeometry(rect());
    for (QObject *child : m_presentationLayer->children()) {
        if (auto *host = qobject_cast<QWidget *>(child)) {
            host->setGeometry(m_presentationLayer->rect());
        }
    }
}

void Window::pushPresentation(ViewController *presented)
{
    m_presented.append(presented);
    // A presenter deleted without dismissing takes its presented controller along; the layers
    // below show again.
    connect(presented, &QObject::destroyed, this, &Window::updateLayerVisibility, Qt::UniqueConnection);
    if (auto *host = qobject_cast<PresentationHost *>(presented->m_presentationHost.data())) {
        host->setGeometry(m_presentationLayer->rect());
        host->setTopInset(m_safeAreaInsets.top());
        host->raise();
    }
    updateLayerVisibility();
}

void Window::removePresentations(const QList<ViewController *> &removed)
{
    for (auto it = m_presented.begin(); it != m_presented.end();) {
        if (!*it || removed.contains(it->data())) {
            it = m_presented.erase(it);
        } else {
            ++it;
        }
    }
    for (ViewController *c : removed) {
        if (c->m_presentationHost) {
            c->m_presentationHost->hide();
        }
    }
    updateLayerVisibility();
}

QList<ViewController *> Window::shownLayerControllers() const
{
    QList<ViewController *> shown;
    const auto presented = presentedViewControllers();
    for (auto it = presented.crbegin(); it != presented.crend(); ++it) {
        shown.prepend(*it);
        if ((*it)->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen) {
            return shown;
        }
    }
    if (m_root) {
        shown.prepend(m_root);
    }
    return shown;
}

void Window::updateLayerVisibility()
{
    const auto shown = shownLayerControllers();
    m_rootHost->setVisible(m_root && shown.contains(m_root));
    bool anyPresented = false;
    for (ViewController *presented : presentedViewControllers()) {
        if (presented->m_presentationHost) {
            const bool visible = shown.contains(presented);
            presented->m_presentationHost->setVisible(visible);
            anyPresented = anyPresented || visible;
        }
    }
    m_presentationLayer->setVisible(anyPresented);
    if (anyPresented) {
        m_presentationLayer->raise();
    }
}

void Window::forEachController(const std::function<void(ViewController *)> &visit) const
{
    std::function<void(ViewController *)> walk = [&](ViewController *c) {
        visit(c);
        for (ViewController *child : c->childViewControllers()) {
            walk(child);
        }
        if (ViewController *presented = c->presentedViewController()) {
            walk(presented);
        }
    };
    if (m_root) {
        walk(m_root);
    }
}

} // namespace ui
