#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterCardCell.h"

#include <optional>

class ProgressButton;

// The direction row of both filter screens: on the card titled "Type", two outlined buttons side
// by side, each as wide as half the card less the gaps. At most one is chosen (dark blue title and
// border); tapping the chosen one clears the choice, tapping the other moves it. Binding only ever
// chooses a button. The subclass names the sides and keeps the choice in its view model.
class FilterDirectionCell : public FilterCardCell
{
    Q_OBJECT

public:
    enum class Side { left, right };

    ProgressButton* leftButton() const { return leftButton_; }
    ProgressButton* rightButton() const { return rightButton_; }

protected:
    // The titles are shown in upper case. The clock of the buttons' tap throttle defaults to the
    // current time (tests pass their own).
    FilterDirectionCell(QWidget* parent, const QString& leftTitle, const QString& rightTitle,
                        const ActionTimeOutValidator::Clock& clock);

    // Chooses the side's button (binding); none leaves the buttons as they are.
    void showChosen(std::optional<Side> side);
    // A tap on one side: chooses it, or clears it when it was chosen, then tells choiceChanged.
    void tapped(Side side);
    // The choice after a tap: the side chosen, or none.
    virtual void choiceChanged(std::optional<Side> side) = 0;

    // A view model's item as a side and back, `left` being the left button's item.
    template<typename Item>
    static std::optional<Side> sideOf(const std::optional<Item>& item, Item left)
    {
        if (!item) {
            return std::nullopt;
        }
        return *item == left ? Side::left : Side::right;
    }
    template<typename Item>
    static std::optional<Item> itemOf(std::optional<Side> side, Item left, Item right)
    {
        if (!side) {
            return std::nullopt;
        }
        return *side == Side::left ? left : right;
    }

private:
    ProgressButton* leftButton_ = nullptr;
    ProgressButton* rightButton_ = nullptr;
};
