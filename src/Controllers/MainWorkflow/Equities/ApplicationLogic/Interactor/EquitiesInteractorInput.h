#pragma once

// What the Equities tab's presenter asks of its interactor: the two stored choices, read afresh at
// every call, and their toggles.
class EquitiesInteractorInput
{
public:
    virtual ~EquitiesInteractorInput() = default;

    // Whether the lists show their candlestick tables rather than their tiles.
    virtual bool isTable() const = 0;
    // Whether the lists are ordered by price change rather than by title.
    virtual bool isByPriceChange() const = 0;
    virtual void toggleConcept() = 0;
    virtual void toggleSorting() = 0;
};
