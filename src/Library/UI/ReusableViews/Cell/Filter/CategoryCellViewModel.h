#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/CategoryModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>
#include <utility>
#include <vector>

// The category row: the categories in display order, each with its switch's state.
class CategoryCellViewModel : public ui::BaseViewModel<std::vector<std::shared_ptr<CategoryModel>>>
{
public:
    using BaseViewModel::BaseViewModel;

    // (type, chosen) of every item, in order.
    std::vector<std::pair<K::CategoryType, bool>> categoryStates() const;
    // The chosen types, in order (possibly none).
    std::vector<K::CategoryType> selectedCategories() const;
    // Only the first item of the type changes.
    void setCategory(K::CategoryType type, bool isSelected);
};
