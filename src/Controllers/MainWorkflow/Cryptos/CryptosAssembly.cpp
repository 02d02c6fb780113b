/*
 * Supplies the module's screen as a placeholder controller, given the module's name and an error
 * handler from the service factory.
 */
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* CryptosAssembly::buildModule()
{
    return new PlaceholderVC(QString::fromLatin1(kModuleName), serviceFactory()->makeErrorHandler());
}
