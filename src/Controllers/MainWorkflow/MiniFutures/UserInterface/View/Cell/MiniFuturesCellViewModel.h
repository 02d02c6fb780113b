#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// One row of the mini-futures list: the mini-future as loaded.
class MiniFuturesCellViewModel : public ui::BaseViewModel<MiniFutureDomainModel>
{
public:
    using BaseViewModel::BaseViewModel;

    // The expiry column: the localized "Open end" when `isOpenEnd` is true or absent, empty
    // without an exercise date, else the date as "dd/MM/yyyy" in the device's zone.
    QString expiryText() const;
};
