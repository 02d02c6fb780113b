/*
 * Keeps the installed implementation in one function-local static, empty until install() fills it;
 * a later install() replaces it and drops this slot's share.
 */
#include "Library/BaseModule/TraderCallDependencies.h"

namespace {

std::shared_ptr<TraderCallDependencies>& slot()
{
    static std::shared_ptr<TraderCallDependencies> dependencies;
    return dependencies;
}

} // namespace

void TraderCallDependencies::install(std::shared_ptr<TraderCallDependencies> dependencies)
{
    slot() = std::move(dependencies);
}

std::shared_ptr<TraderCallDependencies> TraderCallDependencies::installed()
{
    return slot();
}
