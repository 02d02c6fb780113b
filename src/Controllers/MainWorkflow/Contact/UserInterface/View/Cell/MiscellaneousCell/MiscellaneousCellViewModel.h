#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

struct MiscellaneousCellItem {
    QString key;
    QString value;
};

// One key/value line of the contact page.
class MiscellaneousCellViewModel : public ui::BaseViewModel<MiscellaneousCellItem>
{
public:
    using Item = MiscellaneousCellItem;
    using BaseViewModel::BaseViewModel;
};
