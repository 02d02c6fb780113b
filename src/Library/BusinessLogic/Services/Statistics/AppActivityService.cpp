#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"

#include "Platform/Core/ApplicationLifecycle.h"

#include <algorithm>

AppActivityService::AppActivityService()
    : receiver_(std::make_unique<QObject>())
{
}

AppActivityService::~AppActivityService() = default;

template<typename Signal>
void AppActivityService::assign(Closure AppActivityService::*field, Closure closure, Signal signal)
{
    this->*field = std::move(closure);
    // One registration per event, made by its first setting: each event runs the closure once,
    // however often it was set. The receiver is owned by this service, so the connection never
    // outlives it.
    if (std::find(registered_.begin(), registered_.end(), field) != registered_.end()) {
        return;
    }
    registered_.push_back(field);
    QObject::connect(ApplicationLifecycle::shared(), signal, receiver_.get(), [this, field] {
        // A copy, so that the closure stays alive while it runs even if it is replaced meanwhile.
        const Closure current = this->*field;
        if (current) {
            current();
        }
    });
}

void AppActivityService::setOnDidEnterBackground(Closure closure)
{
    assign(&AppActivityService::onDidEnterBackground_, std::move(closure), &ApplicationLifecycle::didEnterBackground);
}

void AppActivityService::setOnWillEnterForeground(Closure closure)
{
    assign(&AppActivityService::onWillEnterForeground_, std::move(closure), &ApplicationLifecycle::willEnterForeground);
}

void AppActivityService::setOnDidFinishLaunching(Closure closure)
{
    assign(&AppActivityService::onDidFinishLaunching_, std::move(closure), &ApplicationLifecycle::didFinishLaunching);
}

void AppActivityService::setOnDidBecomeActive(Closure closure)
{
    assign(&AppActivityService::onDidBecomeActive_, std::move(closure), &ApplicationLifecycle::didBecomeActive);
}

void AppActivityService::setOnWillResignActive(Closure closure)
{
    assign(&AppActivityService::onWillResignActive_, std::move(closure), &ApplicationLifecycle::willResignActive);
}

void AppActivityService::setOnWillTerminate(Closure closure)
{
    assign(&AppActivityService::onWillTerminate_, std::move(closure), &ApplicationLifecycle::willTerminate);
}

void AppActivityService::setOnDidReceiveMemoryWarning(Closure closure)
{
    assign(&AppActivityService::onDidReceiveMemoryWarning_, std::move(closure),
           &ApplicationLifecycle::didReceiveMemoryWarning);
}
