#pragma once

#include "Platform/Widgets/TableViewCell.h"

class WarrantsFilterButton;

// The button row of both filter screens (all warrants, all mini futures): one wide button, 46
// high and 6 below the row's top, with the look of the filter cards. The subclass shows its view
// model's title and hands an accepted tap on.
class FilterButtonRowCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    WarrantsFilterButton* filterButton() const { return filterButton_; }

protected:
    explicit FilterButtonRowCell(QWidget* parent);

    void setButtonTitle(const QString& title);
    // An accepted tap.
    virtual void buttonTapped() = 0;

private:
    WarrantsFilterButton* filterButton_ = nullptr;
};
