/*
 * Declares the concrete news assembly, which makes services through its base's factories and keeps
 * the shared notifier to pass to the interactor of each module it builds.
 */
#pragma once

#include "Controllers/MainWorkflow/News/NewsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

#include <memory>

class NewsUpdateSubscribe;

class NewsAssemblyImpl : public BaseAssembly, public NewsAssembly
{
public:
    NewsAssemblyImpl(AssemblyFactory* assemblyFactory, ServiceFactory* serviceFactory,
                     std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier);

    NewsModule buildModule() override;

private:
    std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier_;
};
