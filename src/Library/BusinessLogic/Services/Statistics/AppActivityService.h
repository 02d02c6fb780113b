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

    const Closure& onDidEnterBackground() const { return onDidEnterBackground_; }
    const Closure& onWillEnterForeground() const { return onWillEnterForeground_; }
    const Closure& onDidFinishLaunching() const { return onDidFinishLaunching_; }
    const Closure& onDidBecomeActive() const { return onDidBecomeActive_; }
    const Closure& onWillResignActive() const { return onWillResignActive_; }
    const Closure& onWillTerminate() const { return onWillTerminate_; }
    const Closure& onDidReceiveMemoryWarning() const { return onDidReceiveMemoryWarning_; }

    void setOnDidEnterBackground(Closure closure);
    void setOnWillEnterForeground(Closure closure);
    void setOnDidFinishLaunching(Closure closure);
    void setOnDidBecomeActive(Closure closure);
    void setOnWillResignActive(Closure closure);
    void setOnWillTerminate(Closure closure);
    void setOnDidReceiveMemoryWarning(Closure closure);

private:
    template<typename Signal>
    void assign(Closure AppActivityService::*field, Closure closure, Signal signal);

    Closure onDidEnterBackground_;
    Closure onWillEnterForeground_;
    Closure onDidFinishLaunching_;
    Closure onDidBecomeActive_;
    Closure onWillResignActive_;
    Closure onWillTerminate_;
    Closure onDidReceiveMemoryWarning_;
    // The receiver of the registrations: destroying it ends them all.
    std::unique_ptr<QObject> receiver_;
};
