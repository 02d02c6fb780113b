#pragma once

#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>

// A row of the alerts list: one product with alerts, and whether it is the list's last row. Two
// view models are equal when their products' identifiers are. The delegate is held weakly.
class AlertCellViewModel : public ui::BaseViewModelInterface
{
public:
    struct Item {
        ProductAlertDomainModel model;
        bool isLast = false;
    };

    explicit AlertCellViewModel(Item value)
        : item(std::move(value))
    {
    }

    std::weak_ptr<AlertViewModelDelegate> delegate;
    Item item;

    friend bool operator==(const AlertCellViewModel& lhs, const AlertCellViewModel& rhs)
    {
        return lhs.item.model.productId == rhs.item.model.productId;
    }
};
