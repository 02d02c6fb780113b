#include "Application/FirstScreenLaunch.h"

#include "Application/RootWireframe.h"
#include "Platform/Core/UserDefaults.h"

void FirstScreenLaunch::resetNoInternetAlert()
{
    // The flag reads false when it was never stored: only a stored true needs the write.
    const QString key = QString::fromLatin1(kNoInternetAlertKey);
    if (UserDefaults::standard().boolForKey(key)) {
        UserDefaults::standard().setBool(key, false);
    }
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
