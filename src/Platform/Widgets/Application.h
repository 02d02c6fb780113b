#pragma once

#include "Platform/Core/ApplicationLifecycle.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace ui {

class DesktopLauncher;
class Window;

// The running application as the screens see it: its state, its life-cycle events, the key window,
// the icon badge and the opening of outside addresses. One per process (shared()).
//
// State: background when every window is hidden or minimised, active otherwise; inactive while it
// moves between the two. The desktop's input focus does not change the state. The state and the
// life-cycle signals are those of ApplicationLifecycle (the windows tell it what is on screen), sent
// again here for the screens; see there for their order. Nothing is sent before finishLaunching().
class Application : public QObject
{
    Q_OBJECT

public:
    using State = ApplicationLifecycle::State;

    static Application* shared();

    State applicationState() const;

    // Ends the launch: sends didFinishLaunching, then, with a window on screen, didBecomeActive.
    void finishLaunching();
    bool isLaunched() const;

    // The window made key last (Window::makeKeyAndVisible), or null once it is gone.
    Window* keyWindow() const;
    QList<Window*> windows() const;

    int applicationIconBadgeNumber() const;
    void setApplicationIconBadgeNumber(int number);

    bool isNetworkActivityIndicatorVisible() const;
    void setNetworkActivityIndicatorVisible(bool visible);

    bool isStatusBarHidden() const;
    void setStatusBarHidden(bool hidden);

    // Only https, http, tel and mailto addresses are opened (by the desktop's handler for the
    // scheme); any other scheme is refused and logged. The completion, when given, gets whether the
    // address was handed on, on a later pass of the event loop.
    // Where no program on this computer takes an address of an openable scheme, the user is told
    // so in one alert that shows the address and copies it; the completion still gets false.
    bool canOpenURL(const QUrl& url) const;
    void open(const QUrl& url, std::function<void(bool)> completion = {});
    // Hands the openable schemes to the desktop's opener program (see DesktopLauncher), whose
    // failure, reported when it ends, brings the same alert; the completion has by then had true.
    // An address of a scheme the desktop has no program for brings the alert at once, without
    // the opener. An empty path leaves the desktop services of the toolkit in charge.
    void useDesktopOpener(const QString& program);

    // The phone version runs in portrait only.
    static Qt::ScreenOrientations supportedInterfaceOrientations() { return Qt::PortraitOrientation; }

signals:
    void didFinishLaunching();
    void didBecomeActive();
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
    void willTerminate();
    // Declared for the screens that listen to it; Linux gives no such warning, so it is never sent.
    void didReceiveMemoryWarning();

    void applicationIconBadgeNumberChanged(int number);
    void networkActivityIndicatorVisibleChanged(bool visible);
    void keyWindowChanged(ui::Window* window);

private:
    friend class Window;
    void tellNoProgramOpens(const QUrl& url);
    void dropDesktopOpener();

    Application();
    ~Application() override;

    void registerWindow(Window* window);
    void unregisterWindow(Window* window);
    void setKeyWindow(Window* window);
    // Re-reads the windows' visibility and moves the state, sending the life-cycle signals.
    void updateState();
    bool hasWindowOnScreen() const;

    QList<Window*> windows_;
    QPointer<Window> keyWindow_;
    int badgeNumber_ = 0;
    bool networkActivityVisible_ = false;
    bool statusBarHidden_ = false;
    QPointer<ApplicationLifecycle> lifecycle_;
    QPointer<DesktopLauncher> launcher_;
};

} // namespace ui
