#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// The text of one section header of the contact page.
class ContactHeaderViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;
};
