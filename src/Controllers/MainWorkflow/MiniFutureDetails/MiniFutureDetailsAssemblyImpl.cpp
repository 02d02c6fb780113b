#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssemblyImpl.h"

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* MiniFutureDetailsAssemblyImpl::buildModule(const QString& miniFutureId)
{
    return new PlaceholderVC(placeholderText(miniFutureId), serviceFactory()->makeErrorHandler());
}

QString MiniFutureDetailsAssemblyImpl::placeholderText(const QString& miniFutureId)
{
    return QStringLiteral("Mini-future details: %1").arg(miniFutureId);
}
