#pragma once

#include <QString>

// Told when the user saves the phone row's number.
class PersonalTraderCellViewModelDelegate
{
public:
    virtual ~PersonalTraderCellViewModelDelegate() = default;

    virtual void savePhoneNumber(const QString& phone) = 0;
};
