#include "Application/FirstScreenLaunch.h"

#include "Application/RootWireframe.h"
#include "Platform/Core/UserDefaults.h"

void FirstScreenLaunch::resetNoInternetAlert()
{
    UserDefaults::standard().setBool(QString::fromLatin1(kNoInternetAlertKey), false);
}

void FirstScreenLaunch::chooseFirstScreen(RootWireframe& rootWireframe)
{
    if (UserDefaults::standard().boolForKey(QString::fromLatin1(kDisclaimerKey))) {
        rootWireframe.showMainWorkflow();
        if (rootWireframe.onMainWorkFlow)
            rootWireframe.onMainWorkFlow(false);
    } else {
        rootWireframe.showAcceptingDisclaimer();
    }
}
