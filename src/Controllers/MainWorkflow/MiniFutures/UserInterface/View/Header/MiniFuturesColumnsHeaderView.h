#pragma once

#include "Library/UI/ReusableViews/Headers/ListColumnsHeaderView.h"

// The column titles of the mini-futures list (ListColumnsHeaderView), the strike column titled
// "Financing level".
class MiniFuturesColumnsHeaderView : public ListColumnsHeaderView
{
    Q_OBJECT

public:
    explicit MiniFuturesColumnsHeaderView(QWidget* parent = nullptr);
};
