#pragma once

class RootWireframe;

// The start-up steps that exist so far: re-arms the one-time no-internet alert and lets the
// stored disclaimer flag choose the first screen.
class FirstScreenLaunch
{
public:
    static constexpr const char* kDisclaimerKey = "kDisclaimerKey";
    static constexpr const char* kNoInternetAlertKey = "kNoInternetAlertKey";

    FirstScreenLaunch() = delete;

    static void resetNoInternetAlert();
    // The tab bar when the disclaimer was accepted (then onMainWorkFlow with false), otherwise the
    // disclaimer acceptance.
    static void chooseFirstScreen(RootWireframe& rootWireframe);
};
