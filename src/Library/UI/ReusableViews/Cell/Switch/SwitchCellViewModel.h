#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <functional>

class SwitchCellViewModelUpdateDelegate;

// A settings row with a title and a switch. The row's card may run on into the next row: only
// for an expandable row, and only while its switch is on.
class SwitchCellViewModel : public ui::BaseViewModelInterface
{
public:
    struct Item {
        QString title;
        bool enabled = false;
        // The card's bottom edge runs into the next row (follows the switch).
        bool hideBottom = false;
        // Whether the row may join the next row at all.
        bool isExpandedCell = false;
    };

    explicit SwitchCellViewModel(Item value)
        : item(std::move(value))
    {
    }

    // The cell that shows this view model. Not owned: the cell sets it when it binds the view
    // model and clears it when it binds another one or goes away.
    SwitchCellViewModelUpdateDelegate* updateDelegate = nullptr;
    // The screen's reaction to a change: the row's title and the new state.
    std::function<void(const QString&, bool)> onSwitchToggled;
    Item item;

    // The user turned the switch: stores the state, tells the screen, then the cell.
    void switchToggled(bool enabled);
};
