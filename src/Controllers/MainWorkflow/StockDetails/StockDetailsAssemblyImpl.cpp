#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssemblyImpl.h"

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* StockDetailsAssemblyImpl::buildModule(const K::StockDetails::ModuleType& moduleType,
                                                          K::Stats::SourceType sourceType)
{
    return new PlaceholderVC(placeholderText(moduleType, sourceType), serviceFactory()->makeErrorHandler());
}

QString StockDetailsAssemblyImpl::placeholderText(const K::StockDetails::ModuleType& moduleType,
                                                  K::Stats::SourceType sourceType)
{
    const QString source = sourceType == K::Stats::SourceType::pushNotification ? QStringLiteral("pushNotification")
                                                                                : QStringLiteral("nonSpecified");
    return QStringLiteral("Product details: %1 %2, %3")
        .arg(K::StockDetails::name(moduleType.kind), moduleType.id, source);
}
