#pragma once

#include "Platform/Widgets/LayoutConstraint.h"

#include <QWidget>

#include <functional>
#include <vector>

class PagerButtonsViewButton;

// The row of a pager's title buttons on #141e55: equal widths side by side, 16 points in from
// both ends, the first selected at the start. A row of exactly one button hides itself.
class PagerButtonsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kSideMargin = 16;

    explicit PagerButtonsView(QWidget* parent = nullptr);

    // Told the index of a tapped button.
    void setOnButtonSelected(std::function<void(int)> handler) { onButtonSelected_ = std::move(handler); }

    const std::vector<PagerButtonsViewButton*>& buttons() const { return buttons_; }

    // Replaces the buttons by one per title, selects the first and places them.
    void setTitles(const std::vector<QString>& titles);
    // Unselects every button, then selects the one at the index; an index without a button changes
    // nothing.
    void selectButton(int index);
    // Runs after every layout pass of the row, too.
    void layoutButtons();

private:
    // The width and left edge of a placed button, set again by each layout.
    struct Placement {
        ui::LayoutConstraint width;
        ui::LayoutConstraint left;
    };

    std::function<void(int)> onButtonSelected_;
    std::vector<PagerButtonsViewButton*> buttons_;
    std::vector<Placement> placements_;
};
