#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>

class CheckmarkCellViewModelUpdateDelegate;

// A row with a title and a checkmark while selected, on a rounded card that joins the cards of
// the rows above and below it. With changeOnlyIfNotSelected a group of rows works as radio
// buttons; without it each row toggles on its own. A view model equals only itself.
class CheckmarkCellViewModel : public ui::BaseViewModelInterface
{
public:
    // Whatever value the owner lets the row stand for; the cell never reads it.
    using RawValue = std::variant<int, QString, double>;

    struct Item {
        QString title;
        bool isSelected = false;
        // A tap on a selected row changes nothing (radio rows).
        bool changeOnlyIfNotSelected = false;
        RawValue rawValue = 0;
        // The row continues the card of the row above it.
        bool hideTop = false;
        // The row continues into the row below it.
        bool hideBottom = false;
    };

    explicit CheckmarkCellViewModel(Item value);

    // The cell that shows this view model. Not owned: the cell sets it when it binds the view
    // model and clears it when it binds another one or goes away.
    CheckmarkCellViewModelUpdateDelegate* updateDelegate = nullptr;
    Item item;
    // A fresh UUID's text, made at creation: the view model's identity.
    const QString equatableUuid;
    // Called with the row's new state after a tap changed it.
    std::function<void(bool)> stateChangedCallback;
    // While it holds any value, true or false alike, taps on the row change nothing.
    std::optional<bool> disableSelection;

    // Whether every character of the title other than the blanks is upper case (the empty title
    // is). Characters are grapheme clusters: one code point is upper case when it has the Unicode
    // Uppercase property; a longer cluster when upper-casing leaves it unchanged and lower-casing
    // changes it.
    bool isTitleUppercased() const;

    friend bool operator==(const CheckmarkCellViewModel& lhs, const CheckmarkCellViewModel& rhs)
    {
        return lhs.equatableUuid == rhs.equatableUuid;
    }
};
