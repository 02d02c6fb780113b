#pragma once

#include <QMargins>
#include <QWidget>

class CategoryTypeView;
class StrikeTypeView;

namespace ui {
class Label;
class TableView;
} // namespace ui

// The warrant details page's root view: a dark header band, 83 high under the top safe-area
// inset, with the underlying's name above the warrant's title and, at its right end, the category
// and call/put badges (hidden until configured; a hidden badge keeps its place); below it the table,
// which leaves room for the tab bar. On a band W wide the title spans 16 to W-176, the category
// badge W-160 to W-71 and the strike badge W-55 to W-16, badges shown or not.
class WarrantDetailsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kBandHeight = 83;

    WarrantDetailsView();

    QWidget* containerView();
    ui::Label* previousProductLabel();
    ui::Label* titleLabel();
    CategoryTypeView* categoryTypeView();
    StrikeTypeView* strikeTypeView();
    ui::TableView* tableView();

    // Makes the constraints at the first layout, for the safe-area insets of that moment.
    bool firstLayout() const { return firstLayout_; }
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    bool firstLayout_ = true;
    QWidget* containerView_ = nullptr;
    ui::Label* previousProductLabel_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    CategoryTypeView* categoryTypeView_ = nullptr;
    StrikeTypeView* strikeTypeView_ = nullptr;
    ui::TableView* tableView_ = nullptr;
};
