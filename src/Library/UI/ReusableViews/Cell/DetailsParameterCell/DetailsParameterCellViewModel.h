#pragma once

#include "Library/BusinessLogic/Models/Warrants/DetailsParameterModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Core/TextAttributes.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <optional>

// One labelled key figure of a detail page. Screens may set the flags and attributes after
// creation and rewrite the item's value later. Two view models are equal when their `uuid`s are.
class DetailsParameterCellViewModel : public ui::BaseViewModel<DetailsParameterModel>
{
public:
    explicit DetailsParameterCellViewModel(DetailsParameterModel value);

    // A new random UUID's text, upper case, without braces; never changes.
    const QString& uuid() const { return uuid_; }

    // The one row whose tap opens the page product's warrants (set and read by the page).
    bool isTopWarrants = false;
    // Attributes of the value's first line; without them the label's own font and colour apply.
    std::optional<ui::TextAttributes> valueAttributes;

    // The value with valueAttributes and, when the item has an extra value, a line break and the
    // extra value in the brand font regular 12, #4c4c4c.
    ui::AttributedString attributedValue() const;

    friend bool operator==(const DetailsParameterCellViewModel& lhs, const DetailsParameterCellViewModel& rhs)
    {
        return lhs.uuid_ == rhs.uuid_;
    }

private:
    QString uuid_;
};
