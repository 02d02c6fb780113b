#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssemblyImpl.h"

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* WarrantDetailsAssemblyImpl::buildModule(const QString& warrantId, K::Stats::SourceType sourceType)
{
    return new PlaceholderVC(placeholderText(warrantId, sourceType), serviceFactory()->makeErrorHandler());
}

QString WarrantDetailsAssemblyImpl::placeholderText(const QString& warrantId, K::Stats::SourceType sourceType)
{
    const QString source = sourceType == K::Stats::SourceType::pushNotification ? QStringLiteral("pushNotification")
                                                                                : QStringLiteral("nonSpecified");
    return QStringLiteral("Warrant details: %1, %2").arg(warrantId, source);
}
