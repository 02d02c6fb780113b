#pragma once

#include "Library/UI/ReusableViews/View/GroupedFormView.h"

// The alert editor's root view: a form whose table stands 16 points in from either side, ends
// above the tab bar's height and starts its rows 12 points down. A tap anywhere ends editing (the
// number field's keyboard closes).
class SetAlertView : public GroupedFormView
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;
    static constexpr int kSideInset = 16;
    static constexpr int kTopContentInset = 12;

    explicit SetAlertView(QWidget* parent = nullptr);
};
