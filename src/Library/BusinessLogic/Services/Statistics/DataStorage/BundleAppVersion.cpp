/*
 * Looks up the application's version text in a bundle, turning a load failure of the main bundle
 * into an empty result.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/BundleAppVersion.h"

std::optional<QString> appVersion(const Bundle& bundle)
{
    return bundle.optionalString(QStringLiteral("CFBundleShortVersionString"));
}

std::optional<QString> mainAppVersion()
{
    try {
        return appVersion(Bundle::main());
    } catch (const Bundle::LoadError&) {
        return std::nullopt;
    }
}
