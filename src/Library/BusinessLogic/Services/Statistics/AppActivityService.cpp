#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"

#include "Platform/Core/ApplicationLifecycle.h"

AppActivityService::AppActivityService()
    : m_receiver(std::make_unique<QObject>())
{
}

AppActivityService::~AppActivityService() = default;

template <typename Signal>
void AppActivityService::assign(Closure AppActivityService::*field, Closure closure, Signal signal)
{
    this->*field = std::move(closure);
    // The receiver is owned by this service, so the connection never outlives it.
    QObject::connect(ApplicationLifecycle::shared(), signal, m_receiver.get(), [this, field] {
        // A copy, so that the closure stays alive while it runs even if it is replaced meanwhile.
        const Closure current = this->*field;
        if (current) {
            current();
        }
    });
}

void AppActivityService::setOnDidEnterBackground(Closure closure)
{
    assign(&AppActivityService::m_onDidEnterBackground, std::move(closure), &ApplicationLifecycle::didEnterBackground);
}

void AppActivityService::setOnWillEnterForeground(Closure closure)
{
    assign(&AppActivityService::m_onWillEnterForeground, std::move(closure), &ApplicationLifecycle::willEnterForeground);
}

void AppActivityService::setOnDidFinishLaunching(Closure closure)
{
    assign(&AppActivityService::m_onDidFinishLaunching, std::move(closure), &ApplicationLifecycle::didFinishLaunching);
}

void AppActivityService::setOnDidBecomeActive(Closure closure)
{
    assign(&AppActivityService::m_onDidBecomeActive, std::move(closure), &ApplicationLifecycle::didBecomeActive);
}

void AppActivityService::setOnWillResignActive(Closure closure)
{
    assign(&AppActivityService::m_onWillResignActive, std::move(closure), &ApplicationLifecycle::willResignActive);
}

void AppActivityService::setOnWillTerminate(Closure closure)
{
    assign(&AppActivityService::m_onWillTerminate, std::move(closure), &ApplicationLifecycle::willTerminate);
}

void AppActivityService::setOnDidReceiveMemoryWarning(Closure closure)
{
    assign(&AppActivityService::m_onDidReceiveMemoryWarning, std::move(closure),
           &ApplicationLifecycle::didReceiveMemoryWarning);
}
