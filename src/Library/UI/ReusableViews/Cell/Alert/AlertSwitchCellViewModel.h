#pragma once

#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>

// One alert criterion of the alert editor: its title and whether it is switched on. The row's
// switch writes the state through; the delegate, held weakly, is told after every change. Two
// view models are equal when their titles are.
class AlertSwitchCellViewModel : public ui::BaseViewModelInterface, public AlertSwitchCellDelegate
{
public:
    struct Item {
        QString title;
        bool enabled = false;
    };

    explicit AlertSwitchCellViewModel(Item value)
        : item(std::move(value))
    {
    }

    std::weak_ptr<AlertSwitchCellViewModelDelegate> delegate;
    Item item;

    void alertSwitchCellDidToggle(bool enabled) override;

    friend bool operator==(const AlertSwitchCellViewModel& lhs, const AlertSwitchCellViewModel& rhs)
    {
        return lhs.item.title == rhs.item.title;
    }
};
