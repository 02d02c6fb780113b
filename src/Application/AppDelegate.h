#pragma once

#include <QJsonObject>

#include <functional>
#include <memory>

class AppDependencies;
class AssemblyFactory;
class NewsUpdateNotifierImp;
class PushMessaging;
class ServiceFactory;
class WatchSession;

namespace ui {
class Window;
}

// The application delegate and composition root: the launch builds the long-lived objects once,
// in a fixed order, runs the one-time setup and lets the stored disclaimer flag choose the first
// screen. Received notifications enter here. Main thread only.
class AppDelegate
{
public:
    // The push client and the watch session outlive the delegate (the platform's shared ones by
    // default).
    explicit AppDelegate(PushMessaging* pushMessaging = nullptr, WatchSession* watchSession = nullptr);
    ~AppDelegate();

    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The launch composition and the first-screen choice; always true.
    bool didFinishLaunching();
    // Hands the payload to the dependencies once they exist; the completion runs in every case.
    void didReceiveRemoteNotification(const QJsonObject& payload, const std::function<void()>& completion = {});

    ui::Window* window() const { return window_.get(); }
    AppDependencies* appDependencies() const { return appDependencies_.get(); }
    NewsUpdateNotifierImp* newsUpdateNotifier() const { return newsUpdateNotifier_.get(); }

private:
    PushMessaging* pushMessaging_;
    WatchSession* watchSession_;
    std::unique_ptr<ui::Window> window_;
    std::shared_ptr<ServiceFactory> serviceFactory_;
    std::shared_ptr<NewsUpdateNotifierImp> newsUpdateNotifier_;
    std::unique_ptr<AssemblyFactory> assemblyFactory_;
    std::shared_ptr<AppDependencies> appDependencies_;
};
