/*
 * Builds a bare named screen with a fresh error handler; the delegate stays unnamed because
 * nothing on this screen reports to it.
 */
#include "Controllers/Placeholders/PlaceholderMoreAssembly.h"

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* PlaceholderMoreAssembly::buildModule(std::weak_ptr<MoreModuleDelegate>)
{
    return new PlaceholderVC(QString::fromLatin1(kModuleName), serviceFactory()->makeErrorHandler());
}
