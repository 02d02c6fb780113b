#pragma once

// Told when the user taps the logout row's button.
class LogoutCellViewModelDelegate
{
public:
    virtual ~LogoutCellViewModelDelegate() = default;

    virtual void logoutTapped() = 0;
};
