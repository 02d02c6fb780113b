#pragma once

#include <QString>

// What the login view tells its controller.
class AuthViewDelegate
{
public:
    virtual ~AuthViewDelegate() = default;

    virtual void didTapClose() = 0;
    virtual void didTapLogin(const QString& email) = 0;
    virtual void didTapConfirm() = 0;
    // Shown each time the view enters the confirm state.
    virtual void showEmailConfirmationAlert() = 0;
};
