#pragma once

#include <QWidget>

namespace ui {
class TableView;
class TapGestureRecognizer;
} // namespace ui

// The settings screen's root view: a white grouped table without scroll indicator that ends above
// the tab bar. A tap anywhere ends editing without keeping the tap from the rows.
class SettingsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;

    explicit SettingsView(QWidget* parent = nullptr);

    ui::TableView* tableView();
    ui::TapGestureRecognizer* tap() const { return tap_; }

    // Makes the table's constraints once, on the first call: its bottom 49 points plus the bottom
    // safe-area inset, as measured now, above the view's bottom.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
    ui::TapGestureRecognizer* tap_ = nullptr;
};
