#pragma once

#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCellViewModelDelegate.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>

// One row of the news list: the item and, weakly, whom the row's delete button tells. Two view
// models are equal when their items' ids are.
class NewsCellViewModel : public ui::BaseViewModel<NewsDomainModel>
{
public:
    using BaseViewModel::BaseViewModel;

    std::weak_ptr<NewsCellViewModelDelegate> delegate;

    friend bool operator==(const NewsCellViewModel& lhs, const NewsCellViewModel& rhs)
    {
        return lhs.item.id == rhs.item.id;
    }
};
