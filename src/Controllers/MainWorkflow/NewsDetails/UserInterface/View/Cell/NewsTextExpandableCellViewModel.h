#pragma once

#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

// The text row of the news page: the loaded item, of which the row shows the text.
class NewsTextExpandableCellViewModel : public ui::BaseViewModel<NewsDomainModel>
{
public:
    using BaseViewModel::BaseViewModel;
};
