#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

// One row of the most-traded warrants: the warrant and its position in the sorted list (from 0;
// the rank shown is one more). `isUpdated` says whether the last live update changed the volume.
class MostActiveCellViewModel : public ui::BaseViewModelInterface
{
public:
    struct Item {
        WarrantDomainModel model;
        int index = 0;
    };

    explicit MostActiveCellViewModel(Item value)
        : item(std::move(value))
    {
    }

    // Rows are the same row when their warrants are.
    friend bool operator==(const MostActiveCellViewModel& a, const MostActiveCellViewModel& b)
    {
        return a.item.model.id == b.item.model.id;
    }

    Item item;
    bool isUpdated = false;
};
