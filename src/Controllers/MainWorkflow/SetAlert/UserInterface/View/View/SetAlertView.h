#pragma once

#include <QWidget>

namespace ui {
class TableView;
class TapGestureRecognizer;
} // namespace ui

// The alert editor's root view: white, with a grouped white table without scroll indicator, 16
// points in from either side, that ends above the tab bar's height and starts its rows 12 points
// down. A tap anywhere ends editing (the number field's keyboard closes) without keeping the tap
// from the control under it.
class SetAlertView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;
    static constexpr int kSideInset = 16;
    static constexpr int kTopContentInset = 12;

    explicit SetAlertView(QWidget* parent = nullptr);

    ui::TableView* tableView();
    ui::TapGestureRecognizer* tap() const { return tap_; }

    // On the first call only: the table's constraints (its bottom 49 points plus the bottom
    // safe-area inset, as measured now, above the view's bottom) and its content inset.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
    ui::TapGestureRecognizer* tap_ = nullptr;
};
