#pragma once

#include "Library/UI/ReusableViews/View/GroupedMenuView.h"

// The list's content: the grouped menu table, the view's white showing through the table.
class DisclaimersView : public GroupedMenuView
{
    Q_OBJECT

public:
    explicit DisclaimersView(QWidget* parent = nullptr);
};
