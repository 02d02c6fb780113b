#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Turns the application's life-cycle events into closures that one owner sets. Each owner has
// an instance of its own and holds it strongly; closures capture their owner weakly.
//
// Setting a closure stores it and then registers the service once more for its event: after n
// settings of one closure, each event runs the closure that is set at that moment n times (also
// when an empty closure was set last, which then does nothing). Registrations are never removed;
// they end with the service, after which nothing is called.
class AppActivityService
{
public:
    using Closure = std::function<void()>;

    AppActivityService();
    ~AppActivityService();
    AppActivityService(const AppActivityService&) = delete;
    AppActivityService& operator=(const AppActivityService&) = delete;

    const Closure& onDidEnterBackground() const { return m_onDidEnterBackground; }
    const Closure& onWillEnterForeground() const { return m_onWillEnterForeground; }
    const Closure& onDidFinishLaunching() const { return m_onDidFinishLaunching; }
    const Closure& onDidBecomeActive() const { return m_onDidBecomeActive; }
    const Closure& onWillResignActive() const { return m_onWillResignActive; }
    const Closure& onWillTerminate() const { return m_onWillTerminate; }
    const Closure& onDidReceiveMemoryWarning() const { return m_onDidReceiveMemoryWarning; }

    void setOnDidEnterBackground(Closure closure);
    void setOnWillEnterForeground(Closure closure);
    void setOnDidFinishLaunching(Closure closure);
    void setOnDidBecomeActive(Closure closure);
    void setOnWillResignActive(Closure closure);
    void setOnWillTerminate(Closure closure);
    void setOnDidReceiveMemoryWarning(Closure closure);

private:
    template <typename Signal>
    void assign(Closure AppActivityService::*field, Closure closure, Signal signal);

    Closure m_onDidEnterBackground;
    Closure m_onWillEnterForeground;
    Closure m_onDidFinishLaunching;
    Closure m_onDidBecomeActive;
    Closure m_onWillResignActive;
    Closure m_onWillTerminate;
    Closure m_onDidReceiveMemoryWarning;
    // The receiver of the registrations: destroying it ends them all.
    std::unique_ptr<QObject> m_receiver;
};
