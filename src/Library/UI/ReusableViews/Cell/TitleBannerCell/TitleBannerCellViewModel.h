#pragma once

#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/UI/ReusableViews/Cell/ColorManagedItem.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <functional>

// The title banner above a fund list: its title and the date of the figures, kept current by the
// list's live updates. The colour manager travels with the item for the list's sake; the banner
// does not use it. Main thread only.
// Two view models are equal when their records' titles are.
class TitleBannerCellViewModel : public ui::BaseViewModel<ColorManagedItem<TitleDomainModel>>
{
public:
    explicit TitleBannerCellViewModel(ColorManagedItem<TitleDomainModel> value);

    // Not run by the banner.
    std::function<void()> action;
    // Carried for the view-model family; the banner does not read it.
    bool useMarketsTitle = true;
    // Whether the update last handed to computeIsUpdated() changes the banner.
    bool isUpdated = false;

    // The record's day as "dd/MM/yyyy" in UTC whatever the device's zone, and one blank, in the
    // brand font extra light 12 and #4c4c4c at 60 % opacity; one blank without attributes when
    // the record has no date, so that the date label keeps its height.
    ui::AttributedString dateText() const;

    // Sets isUpdated, and nothing else (the list copies the update into the record itself): a
    // date on one side only, or two different dates, change the banner; with equal dates (or none
    // on both sides) an update without a title changes it, one with a title when that differs.
    void computeIsUpdated(const ProductUpdateModel& update);

    friend bool operator==(const TitleBannerCellViewModel& lhs, const TitleBannerCellViewModel& rhs)
    {
        return lhs.item.model.title == rhs.item.model.title;
    }
};
