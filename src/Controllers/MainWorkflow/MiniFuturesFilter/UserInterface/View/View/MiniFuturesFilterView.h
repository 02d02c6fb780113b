#pragma once

#include "Library/UI/ReusableViews/View/GroupedFormView.h"

// The mini-futures filter's root view: a form whose table stands 16 points in from either side,
// ends at the bottom safe-area inset and starts its rows 16 points down.
class MiniFuturesFilterView : public GroupedFormView
{
    Q_OBJECT

public:
    static constexpr int kSideInset = 16;
    static constexpr int kTopContentInset = 16;

    MiniFuturesFilterView();
};
