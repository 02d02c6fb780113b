#pragma once

#include "Library/BaseModule/TraderCallDependencies.h"

class AssemblyFactory;
class ServiceFactory;

// The trader call's login builder over a factory pair of its own (independent of the launch
// composition, kept for the process), and the shared phone-call manager.
class TraderCallDependenciesImpl : public TraderCallDependencies
{
public:
    TraderCallDependenciesImpl();
    ~TraderCallDependenciesImpl() override;

    std::unique_ptr<AuthAssembly> makeAuthAssembly() override;
    void callTrader() override;

private:
    std::shared_ptr<ServiceFactory> serviceFactory_;
    std::unique_ptr<AssemblyFactory> assemblyFactory_;
};
