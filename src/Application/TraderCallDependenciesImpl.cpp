#include "Application/TraderCallDependenciesImpl.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/EntranceFlow/PhoneCall/PhoneCallManager.h"
#include "Library/BaseModule/AuthAssembly.h"

TraderCallDependenciesImpl::TraderCallDependenciesImpl()
    : serviceFactory_(std::make_shared<ServiceFactoryImpl>())
    , assemblyFactory_(std::make_unique<AssemblyFactoryImpl>(serviceFactory_))
{
}

TraderCallDependenciesImpl::~TraderCallDependenciesImpl() = default;

std::unique_ptr<AuthAssembly> TraderCallDependenciesImpl::makeAuthAssembly()
{
    return assemblyFactory_->makeAuthAssembly();
}

void TraderCallDependenciesImpl::callTrader()
{
    PhoneCallManager::shared().callTrader();
}
