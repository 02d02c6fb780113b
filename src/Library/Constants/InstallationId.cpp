/*
 * Keeps one identifier per process in a function-local static, which C++ initialises once even
 * when first calls coincide.
 */
#include "Library/Constants/InstallationId.h"

#include "Library/Extensions/InstallationIdManager.h"
#include "Platform/Core/Keychain.h"

namespace K {

QString installationId()
{
    static const QString identifier = InstallationIdManager(Keychain::shared()).installationId();
    return identifier;
}

} // namespace K
