#pragma once

#include <QMargins>
#include <QWidget>

class PagerView;

// The Markets tab's root view: the pager on dark blue, inside the safe area.
class MarketsView : public QWidget
{
public:
    explicit MarketsView(QWidget* parent = nullptr);

    // Built on first use.
    PagerView* pagerView();

    // On the first layout: the pager's constraints, inset by the safe area at that moment.
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    bool firstLayout_ = true;
    PagerView* pagerView_ = nullptr;
};
