#pragma once

#include "Library/UI/ReusableViews/View/GroupedMenuView.h"

// The menu's content: the grouped menu table, on a white table background.
class MoreView : public GroupedMenuView
{
    Q_OBJECT

public:
    explicit MoreView(QWidget* parent = nullptr);
};
