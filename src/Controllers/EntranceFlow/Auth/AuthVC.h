#pragma once

#include "Controllers/Placeholders/PlaceholderVC.h"

#include <functional>

// The login screen, until the login module exists: "Log in" closes it and then runs the
// after-login action; "Close" runs the close action (when there is one) and closes it.
class AuthVC : public PlaceholderVC
{
    Q_OBJECT

public:
    static constexpr const char* kModuleName = "Log in";

    AuthVC(std::unique_ptr<VyxErrorsHandler> errorHandler, std::function<void()> onAuthorized,
           std::function<void()> onClose);

    void loginSucceeded();
    void closeSelected();

private:
    void dismissSelf(std::function<void()> completion);

    std::function<void()> onAuthorized_;
    std::function<void()> onClose_;
};
