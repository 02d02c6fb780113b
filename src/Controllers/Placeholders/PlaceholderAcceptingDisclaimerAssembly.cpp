/*
 * Builds a screen with one button that records the acceptance in the user defaults and then
 * reports it.
 */
#include "Controllers/Placeholders/PlaceholderAcceptingDisclaimerAssembly.h"

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerModuleDelegate.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Core/UserDefaults.h"

ui::ViewController*
PlaceholderAcceptingDisclaimerAssembly::buildModule(AcceptingDisclaimerModuleDelegate* moduleDelegate)
{
    auto* controller = new PlaceholderVC(QString::fromLatin1(kModuleName), serviceFactory()->makeErrorHandler());
    // The delegate is captured as a raw pointer, so it must outlive the last tap; a null one skips
    // only the report, as the flag is stored first.
    controller->addAction(QStringLiteral("Accept"), [moduleDelegate] {
        UserDefaults::standard().setBool(QString::fromLatin1(kDisclaimerKey), true);
        if (moduleDelegate)
            moduleDelegate->didAcceptDisclaimer();
    });
    return controller;
}
