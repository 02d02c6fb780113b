#include "Platform/ui/Application.h"

#include "Platform/MainQueue.h"
#include "Platform/ui/Window.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace ui {

namespace {
bool isOpenableScheme(const QString &scheme)
{
    static const QStringList schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("tel"),
                                     QStringLiteral("mailto")};
    return schemes.contains(scheme.toLower());
}
} // namespace

Application *Application::shared()
{
    // Owned by the Qt application object, so it lives exactly as long as the event loop's process.
    static QPointer<Application> instance;
    if (!instance) {
        instance = new Application;
    }
    return instance;
}

Application::Application()
    : QObject(QCoreApplication::instance())
{
    qRegisterMetaType<ui::Window *>("ui::Window*");
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &Application::willTerminate);
    }
}

Application::State Application::applicationState() const
{
    return m_state;
}

void Application::finishLaunching()
{
    if (m_launched || m_launching) {
        return;
    }
    m_launching = true;
    emit didFinishLaunching();
    // A window shown by the launch handler makes the application active only once the launch is
    // over, as on the phone.
    m_launching = false;
    m_launched = true;
    updateState();
}

bool Application::isLaunched() const
{
    return m_launched;
}

Window *Application::keyWindow() const
{
    return m_keyWindow;
}

QList<Window *> Application::windows() const
{
    return m_windows;
}

int Application::applicationIconBadgeNumber() const
{
    return m_badgeNumber;
}

void Application::setApplicationIconBadgeNumber(int number)
{
    if (number == m_badgeNumber) {
        return;
    }
    m_badgeNumber = number;
    emit applicationIconBadgeNumberChanged(number);
}

bool Application::isNetworkActivityIndicatorVisible() const
{
    return m_networkActivityVisible;
}

void Application::setNetworkActivityIndicatorVisible(bool visible)
{
    if (visible == m_networkActivityVisible) {
        return;
    }
    m_networkActivityVisible = visible;
    emit networkActivityIndicatorVisibleChanged(visible);
}

bool Application::isStatusBarHidden() const
{
    return m_statusBarHidden;
}

void Application::setStatusBarHidden(bool hidden)
{
    m_statusBarHidden = hidden;
}

bool Application::canOpenURL(const QUrl &url) const
{
    return url.isValid() && isOpenableScheme(url.scheme());
}

void Application::open(const QUrl &url, std::function<void(bool)> completion)
{
    bool opened = false;
    if (canOpenURL(url)) {
        opened = QDesktopServices::openUrl(url);
    } else {
        // Only the scheme is logged: the rest of an address may carry personal data.
        qWarning("ui: refused to open an address with the scheme \"%s\"", qUtf8Printable(url.scheme()));
    }
    if (completion) {
        MainQueue::async([completion = std::move(completion), opened] { completion(opened); });
    }
}

void Application::registerWindow(Window *window)
{
    if (!m_windows.contains(window)) {
        m_windows.append(window);
    }
}

void Application::unregisterWindow(Window *window)
{
    m_windows.removeOne(window);
    if (m_keyWindow == window) {
        m_keyWindow = nullptr;
        emit keyWindowChanged(nullptr);
    }
    updateState();
}

void Application::setKeyWindow(Window *window)
{
    if (m_keyWindow == window) {
        return;
    }
    m_keyWindow = window;
    emit keyWindowChanged(window);
}

bool Application::hasWindowOnScreen() const
{
    for (Window *window : m_windows) {
        if (window->isVisible() && !window->isMinimized()) {
            return true;
        }
    }
    return false;
}

void Application::updateState()
{
    if (!m_launched) {
        return;
    }
    // A life-cycle handler may show or hide a window itself; each pass settles one change.
    if (m_updating) {
        m_updatePending = true;
        return;
    }
    m_updating = true;
    do {
        m_updatePending = false;
        const bool onScreen = hasWindowOnScreen();
        if (onScreen && m_state == State::Background) {
            m_state = State::Inactive;
            emit willEnterForeground();
            m_state = State::Active;
            emit didBecomeActive();
        } else if (onScreen && m_state == State::Inactive) {
            m_state = State::Active;
            emit didBecomeActive();
        } else if (!onScreen && m_state != State::Background) {
            if (m_state == State::Active) {
                m_state = State::Inactive;
                emit willResignActive();
            }
            m_state = State::Background;
            emit didEnterBackground();
        }
    } while (m_updatePending);
    m_updating = false;
}

} // namespace ui
