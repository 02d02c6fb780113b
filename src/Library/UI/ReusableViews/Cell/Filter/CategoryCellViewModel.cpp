/*
 * Reads and writes the switch states directly in the shared category objects, so a change made by
 * setCategory shows up in the next categoryStates or selectedCategories and to anyone else holding
 * the same object.
 */
#include "Library/UI/ReusableViews/Cell/Filter/CategoryCellViewModel.h"

std::vector<std::pair<K::CategoryType, bool>> CategoryCellViewModel::categoryStates() const
{
    std::vector<std::pair<K::CategoryType, bool>> states;
    states.reserve(item.size());
    for (const auto& category : item) {
        states.emplace_back(category->type, category->isSelected);
    }
    return states;
}

std::vector<K::CategoryType> CategoryCellViewModel::selectedCategories() const
{
    std::vector<K::CategoryType> types;
    for (const auto& category : item) {
        if (category->isSelected) {
            types.push_back(category->type);
        }
    }
    return types;
}

void CategoryCellViewModel::setCategory(K::CategoryType type, bool isSelected)
{
    // A type that no item has leaves everything unchanged.
    for (const auto& category : item) {
        if (category->type == type) {
            category->isSelected = isSelected;
            return;
        }
    }
}
