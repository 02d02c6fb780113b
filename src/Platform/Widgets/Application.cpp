/*
 * Passes the life cycle on to the screens, keeps track of the windows and hands outside addresses
 * to the desktop. The state itself is not stored here: windows report through registerWindow,
 * unregisterWindow, setKeyWindow and updateState, and the life-cycle object asks back through a
 * query whether a window is on screen. An address passes the scheme check and goes to
 * QDesktopServices, which calls the launcher when useDesktopOpener has installed one. A failure
 * from either path ends in tellNoProgramOpens, which shows an alert in the key window.
 */
#include "Platform/Widgets/Application.h"

#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/AlertAction.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/DesktopLauncher.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>

namespace ui {

namespace {
// One list serves the check, the installing and the removing of handlers, so a scheme added here
// reaches all three. Entries must be lower case, because isOpenableScheme lowers its input before
// comparing.
const QStringList& openableSchemes()
{
    static const QStringList schemes { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("tel"),
                                       QStringLiteral("mailto") };
    return schemes;
}

bool isOpenableScheme(const QString& scheme)
{
    return openableSchemes().contains(scheme.toLower());
}
} // namespace

Application* Application::shared()
{
    // Owned by the Qt application object, so it lives exactly as long as the event loop's process.
    static QPointer<Application> instance;
    // The pointer clears itself when the Qt application object deletes its child, so a stale
    // instance is never returned.
    if (!instance) {
        instance = new Application;
    }
    return instance;
}

Application::Application()
    : QObject(QCoreApplication::instance())
{
    qRegisterMetaType<ui::Window*>("ui::Window*");
    ApplicationLifecycle* lifecycle = ApplicationLifecycle::shared();
    lifecycle_ = lifecycle;
    // The query captures this, which is why the destructor has to replace it with an empty one.
    lifecycle->setWindowOnScreenQuery([this] { return hasWindowOnScreen(); });
    connect(lifecycle, &ApplicationLifecycle::didFinishLaunching, this, &Application::didFinishLaunching);
    connect(lifecycle, &ApplicationLifecycle::didBecomeActive, this, &Application::didBecomeActive);
    connect(lifecycle, &ApplicationLifecycle::willResignActive, this, &Application::willResignActive);
    connect(lifecycle, &ApplicationLifecycle::didEnterBackground, this, &Application::didEnterBackground);
    connect(lifecycle, &ApplicationLifecycle::willEnterForeground, this, &Application::willEnterForeground);
    connect(lifecycle, &ApplicationLifecycle::willTerminate, this, &Application::willTerminate);
    connect(lifecycle, &ApplicationLifecycle::didReceiveMemoryWarning, this, &Application::didReceiveMemoryWarning);
}

Application::~Application()
{
    // The life cycle may outlive this object while the Qt application object deletes its children.
    if (lifecycle_) {
        lifecycle_->setWindowOnScreenQuery({});
    }
    dropDesktopOpener();
}

Application::State Application::applicationState() const
{
    return ApplicationLifecycle::shared()->applicationState();
}

void Application::finishLaunching()
{
    ApplicationLifecycle::shared()->finishLaunching();
}

bool Application::isLaunched() const
{
    return ApplicationLifecycle::shared()->isLaunched();
}

Window* Application::keyWindow() const
{
    return keyWindow_;
}

QList<Window*> Application::windows() const
{
    return windows_;
}

int Application::applicationIconBadgeNumber() const
{
    return badgeNumber_;
}

void Application::setApplicationIconBadgeNumber(int number)
{
    if (number == badgeNumber_) {
        return;
    }
    badgeNumber_ = number;
    emit applicationIconBadgeNumberChanged(number);
}

bool Application::isNetworkActivityIndicatorVisible() const
{
    return networkActivityVisible_;
}

void Application::setNetworkActivityIndicatorVisible(bool visible)
{
    if (visible == networkActivityVisible_) {
        return;
    }
    networkActivityVisible_ = visible;
    emit networkActivityIndicatorVisibleChanged(visible);
}

bool Application::isStatusBarHidden() const
{
    return statusBarHidden_;
}

// Only stores the flag: unlike the badge and the network indicator, a change here sends no signal.
void Application::setStatusBarHidden(bool hidden)
{
    statusBarHidden_ = hidden;
}

// Judges the form and the scheme only; true does not mean that a program for the address exists.
bool Application::canOpenURL(const QUrl& url) const
{
    return url.isValid() && isOpenableScheme(url.scheme());
}

void Application::open(const QUrl& url, std::function<void(bool)> completion)
{
    bool opened = false;
    if (canOpenURL(url)) {
        opened = QDesktopServices::openUrl(url);
        if (!opened) {
            tellNoProgramOpens(url);
        }
    } else {
        // Only the scheme is logged: the rest of an address may carry personal data.
        qWarning("ui: refused to open an address with the scheme \"%s\"", qUtf8Printable(url.scheme()));
    }
    // Refused and failed addresses come through here too, so the caller gets an answer in each
    // case, and its code after open() runs before the completion.
    if (completion) {
        MainQueue::async([completion = std::move(completion), opened] { completion(opened); });
    }
}

void Application::useDesktopOpener(const QString& program)
{
    // Dropping first keeps at most one launcher, and makes an empty path work as the way to remove
    // it.
    dropDesktopOpener();
    if (program.isEmpty()) {
        return;
    }
    launcher_ = new DesktopLauncher(program, this);
    connect(launcher_, &DesktopLauncher::refused, this, &Application::tellNoProgramOpens);
    for (const QString& scheme : openableSchemes()) {
        // Qt calls the method by its name at run time, so renaming DesktopLauncher's "open" would
        // still compile but break the opening of addresses.
        QDesktopServices::setUrlHandler(scheme, launcher_, "open");
    }
}

void Application::dropDesktopOpener()
{
    if (!launcher_) {
        return;
    }
    // The handlers go before the launcher does, so that no scheme is left pointing at a deleted
    // object. The delete also clears launcher_, which makes a second call return at the check
    // above.
    for (const QString& scheme : openableSchemes()) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    delete launcher_;
}

// May run long after open(), when the launcher reports a refusal, so the window and its top
// controller are looked up now. Without a key window or a root controller nothing is shown.
void Application::tellNoProgramOpens(const QUrl& url)
{
    Window* window = keyWindow();
    // The last controller presented in the window, whichever controller presented it (a page
    // presented by a navigation controller inside the tab bar is not the root's own).
    ViewController* top = window && window->rootViewController() ? window->topPresentedViewController() : nullptr;
    if (!top) {
        return;
    }
    if (qobject_cast<AlertController*>(top)) {
        return; // one alert at a time
    }
    // A phone number reads (and is copied) as the number, a mail address as the address; any other
    // address as a whole.
    const bool bare = url.scheme().compare(QStringLiteral("tel"), Qt::CaseInsensitive) == 0
        || url.scheme().compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0;
    // "tel:123" gives "123". For a mail address the path also leaves out the query, such as a
    // prepared subject.
    const QString address = bare ? url.path() : url.toString();
    auto* alert = new AlertController(QStringLiteral("No program on this computer opens such links"), address);
    alert->addAction(AlertAction(QStringLiteral("Copy"), AlertAction::Style::Default,
                                 [address](const AlertAction&) { QGuiApplication::clipboard()->setText(address); }));
    // The styles decide the keys: Escape runs OK as the cancel action, Return runs Copy as the one
    // default-style action.
    alert->addAction(AlertAction(QStringLiteral("OK"), AlertAction::Style::Cancel));
    top->present(alert, true);
}

// The list holds plain pointers that hasWindowOnScreen follows, so a window must be unregistered
// before it is gone. Registering twice has no effect.
void Application::registerWindow(Window* window)
{
    if (!windows_.contains(window)) {
        windows_.append(window);
    }
}

void Application::unregisterWindow(Window* window)
{
    // The window leaves the list before updateState() runs, so it no longer counts as being on
    // screen. No other window becomes key in its place.
    windows_.removeOne(window);
    if (keyWindow_ == window) {
        keyWindow_ = nullptr;
        emit keyWindowChanged(nullptr);
    }
    updateState();
}

void Application::setKeyWindow(Window* window)
{
    if (keyWindow_ == window) {
        return;
    }
    // Set before the signal, so a listener that asks keyWindow() gets the new window.
    keyWindow_ = window;
    emit keyWindowChanged(window);
}

bool Application::hasWindowOnScreen() const
{
    for (Window* window : windows_) {
        if (window->isVisible() && !window->isMinimized()) {
            return true;
        }
    }
    return false;
}

void Application::updateState()
{
    ApplicationLifecycle::shared()->updateState();
}

} // namespace ui
