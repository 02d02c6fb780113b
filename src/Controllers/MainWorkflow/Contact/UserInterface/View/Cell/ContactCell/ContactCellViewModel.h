#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// One text block of the contact page: a text of the "Contact" table, with the brand weight tags
// and "★" placeholders it may hold.
class ContactCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;
};
