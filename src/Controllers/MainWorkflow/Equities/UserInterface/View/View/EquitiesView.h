#pragma once

#include <QWidget>

class PagerView;

// The Equities tab's root view: on the tab's dark blue, the pager of the four lists, between the
// top and bottom safe-area insets.
class EquitiesView : public QWidget
{
public:
    explicit EquitiesView(QWidget* parent = nullptr);

    // Built on first use.
    PagerView* pagerView();

    // On the first layout: the pager's constraints.
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    bool firstLayout_ = true;
    PagerView* pagerView_ = nullptr;
};
