#pragma once

#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/Interactor/DisclaimersInteractorInput.h"
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/Interactor/DisclaimersInteractorOutput.h"

#include <memory>

// Holds the fixed list of documents, in the order the page lists them.
class DisclaimersInteractor : public DisclaimersInteractorInput
{
public:
    explicit DisclaimersInteractor(std::vector<Disclaimer> disclaimers);

    const std::vector<Disclaimer>& disclaimers() const override { return disclaimers_; }
    void loadDisclaimers() override;

    std::weak_ptr<DisclaimersInteractorOutput> output;

private:
    std::vector<Disclaimer> disclaimers_;
};
