#pragma once

#include <QMarginsF>
#include <QWidget>

#include <optional>

namespace ui {
class TableView;
class TapGestureRecognizer;
} // namespace ui

// The root view of a form page (settings, alert editor, filters): white, with a grouped white table
// without scroll indicator and with an empty header 0.1 points high. The table is made on first
// use at the size its constraints will give it, so rows are measured for its width from the first
// reload on; its constraints come with the first layout. A tap anywhere ends editing without
// keeping the tap from the control under it.
class GroupedFormView : public QWidget
{
    Q_OBJECT

public:
    struct Geometry {
        // The table's distance from either side of the view.
        int sideInset = 0;
        // Room kept free below the table, above the bottom safe-area inset (a tab bar's height).
        int bottomBar = 0;
        // The table's content inset from its creation on.
        QMarginsF contentInset;
        // The content inset the table takes at the first layout, when there is one.
        std::optional<QMarginsF> laidOutContentInset;
    };

    explicit GroupedFormView(Geometry geometry, QWidget* parent = nullptr);

    ui::TableView* tableView();
    ui::TapGestureRecognizer* tap() const { return tap_; }

    // On the first call only: the table's constraints (its bottom the room below plus the bottom
    // safe-area inset, as measured now, above the view's bottom) and its content inset.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    Geometry geometry_;
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
    ui::TapGestureRecognizer* tap_ = nullptr;
};
