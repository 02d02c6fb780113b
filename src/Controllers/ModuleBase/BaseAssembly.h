#pragma once

class AssemblyFactory;
class ServiceFactory;

// The base of every module's assembly: the factory pair of the composition that made it, handed
// on to the modules it builds.
class BaseAssembly
{
public:
    // Both factories outlive the assembly: its maker keeps them for the composition's life.
    BaseAssembly(AssemblyFactory* assemblyFactory, ServiceFactory* serviceFactory)
        : assemblyFactory_(assemblyFactory)
        , serviceFactory_(serviceFactory)
    {
    }
    virtual ~BaseAssembly() = default;

    AssemblyFactory* assemblyFactory() const { return assemblyFactory_; }
    ServiceFactory* serviceFactory() const { return serviceFactory_; }

private:
    AssemblyFactory* assemblyFactory_;
    ServiceFactory* serviceFactory_;
};
