#pragma once

#include "EquitiesInteractorInput.h"

#include <memory>

class EquitiesInteractorOutput;

// Keeps the Equities tab's two choices in the user-defaults store and nowhere else. A toggle
// writes 1 over a stored 2 and 2 over anything else, so the first toggle after installation
// switches to the tables, or to the order by change. Main thread only.
class EquitiesInteractor : public EquitiesInteractorInput
{
public:
    // 2 shows the candlestick tables, any other value (absent included) the tiles.
    static constexpr const char* kConceptTypeKey = "kUnderlyingConceptTypeKey";
    static constexpr int kTable = 2;

    void setOutput(std::weak_ptr<EquitiesInteractorOutput> output) { output_ = std::move(output); }

    bool isTable() const override;
    bool isByPriceChange() const override;
    void toggleConcept() override;
    void toggleSorting() override;

private:
    std::weak_ptr<EquitiesInteractorOutput> output_;
};
