#pragma once

#include "Library/UI/ReusableViews/Headers/ListColumnsHeaderView.h"

// The column titles of the warrants list (ListColumnsHeaderView), the strike column titled
// "Strike".
class WarrantsColumnsHeaderView : public ListColumnsHeaderView
{
    Q_OBJECT

public:
    explicit WarrantsColumnsHeaderView(QWidget* parent = nullptr);
};
