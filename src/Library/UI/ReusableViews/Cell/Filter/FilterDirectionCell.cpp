/*
 * Lays out two buttons that act as an exclusive choice which can also be empty. A binding enters
 * through showChosen and only changes the look, while a tap enters through tapped, which updates
 * both buttons and then reports the result to the subclass through choiceChanged. Selected state
 * and border colour are changed together in setChosen, so the two cannot drift apart.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterDirectionCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kInset = 16;
constexpr qreal kButtonGap = 15;
constexpr qreal kButtonHeight = 45;

QColor chosenColor()
{
    return colorFromHex(QStringLiteral("#141e55"));
}

QColor plainColor()
{
    return colorFromHex(QStringLiteral("#9b9b9b"));
}

// The button starts unselected, so the border gets the plain colour here to match the normal title
// colour. The clock is handed on to the button for its tap throttle.
ProgressButton* makeButton(QWidget* parent, const QString& title, const ActionTimeOutValidator::Clock& clock)
{
    auto* button = new ProgressButton(parent, clock);
    button->setTitle(title.toUpper());
    button->setTitleColor(chosenColor(), ui::Button::State::selected);
    button->setTitleColor(plainColor(), ui::Button::State::normal);
    button->setBackgroundColor(Qt::white);
    button->setFont(brandFont(13, BrandFontWeight::bold));
    button->setTitleAlignment(Qt::AlignHCenter);
    ui::ViewLook* look = ui::ViewLook::of(button);
    look->setBorderColor(plainColor());
    look->setBorderWidth(1);
    look->setCornerRadius(5);
    button->setCornerRadius(5);
    button->show();
    return button;
}

// A button's chosen state and its border colour go together.
void setChosen(ProgressButton* button, bool chosen)
{
    // The title colour follows the selected state by itself, as makeButton registered one per
    // state; the border has no such link and is set by hand.
    button->setSelected(chosen);
    ui::ViewLook::of(button)->setBorderColor(chosen ? chosenColor() : plainColor());
}

} // namespace

FilterDirectionCell::FilterDirectionCell(QWidget* parent, const QString& leftTitle, const QString& rightTitle,
                                         const ActionTimeOutValidator::Clock& clock)
    : FilterCardCell(parent)
{
    setTitle(L10n::filterTypeLabelTitle());
    leftButton_ = makeButton(containerView(), leftTitle, clock);
    rightButton_ = makeButton(containerView(), rightTitle, clock);

    // Two insets lie inside the card and two allow for a card 32 narrower than the screen. On a
    // screen 375 wide each button gets (375 - 64 - 15) / 2 = 148, and 16 + 148 + 15 + 148 + 16
    // fills a card of 343. The width is read once, at construction.
    const qreal width = (ui::Screen::main().bounds().width() - 4 * kInset - kButtonGap) / 2;
    Layout::equal(leftButton_, A::left, containerView(), A::left, kInset);
    Layout::equal(leftButton_, A::top, titleLabel(), A::bottom, 12);
    Layout::equal(leftButton_, A::width, width);
    Layout::equal(leftButton_, A::height, kButtonHeight);
    // The right button hangs on the card's right side, so the gap of 15 is not a constraint of its
    // own but what the widths leave over.
    Layout::equal(rightButton_, A::right, containerView(), A::right, -kInset);
    Layout::equal(rightButton_, A::top, leftButton_, A::top);
    Layout::equal(rightButton_, A::width, leftButton_, A::width);
    Layout::equal(rightButton_, A::height, leftButton_, A::height);

    leftButton_->setActionBlock([this] { tapped(Side::left); });
    rightButton_->setActionBlock([this] { tapped(Side::right); });
}

void FilterDirectionCell::showChosen(std::optional<Side> side)
{
    if (side) {
        setChosen(*side == Side::left ? leftButton_ : rightButton_, true);
    }
}

void FilterDirectionCell::tapped(Side side)
{
    ProgressButton* button = side == Side::left ? leftButton_ : rightButton_;
    ProgressButton* other = side == Side::left ? rightButton_ : leftButton_;
    // With left chosen, a tap on right clears left, chooses right and reports right once, with no
    // empty choice in between; a second tap on right clears it and reports none.
    if (button->isSelected()) {
        setChosen(button, false);
        choiceChanged(std::nullopt);
        return;
    }
    if (other->isSelected()) {
        setChosen(other, false);
    }
    setChosen(button, true);
    // Reported last, so the subclass finds both buttons already in their final state.
    choiceChanged(side);
}
