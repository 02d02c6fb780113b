#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Turns the application's life-cycle events into closures that one owner sets. Each owner has
// an instance of its own and holds it strongly; closures capture their owner weakly.
//
// Setting a closure stores it; the first setting of each closure registers the service for its
// event. Each event runs the closure that is set at that moment once, however often it was set
// (an empty closure set last does nothing). Registrations are never removed; they end with the
// service, after which nothing is called.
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
    // The closures registered for their event so far.
    std::vector<Closure AppActivityService::*> registered_;
    // The receiver of the registrations: destroying it ends them all.
    std::unique_ptr<QObject> receiver_;
};
