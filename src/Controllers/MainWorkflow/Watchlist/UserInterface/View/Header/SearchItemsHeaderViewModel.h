#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// The header of a search results section: its title.
class SearchItemsHeaderViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;

    // The localized "Search Results" in capitals, then ":".
    static QString searchResultsTitle();
};
