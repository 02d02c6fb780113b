#pragma once

#include "Library/UI/ReusableViews/View/GroupedFormView.h"

// The settings screen's root view: a form whose table spans the width and ends above the tab bar,
// with room below the last card so that its rounded bottom shows above the tab bar.
class SettingsView : public GroupedFormView
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;
    static constexpr qreal kLastCardBottomMargin = 20;

    explicit SettingsView(QWidget* parent = nullptr);
};
