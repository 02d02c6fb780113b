#pragma once

// What the Equities tab's interactor tells its presenter after a toggle, with the new choice.
class EquitiesInteractorOutput
{
public:
    virtual ~EquitiesInteractorOutput() = default;

    virtual void conceptChanged(bool isTable) = 0;
    virtual void sortingChanged(bool isByPriceChange) = 0;
};
