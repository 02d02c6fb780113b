/*
 * Supplies the terms document's location to its output, which is held weakly because the presenter
 * behind it holds the interactor.
 */
#pragma once

#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/Interactor/AcceptingDisclaimerInteractorInput.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/Interactor/AcceptingDisclaimerInteractorOutput.h"

#include <memory>

class AcceptingDisclaimerInteractor : public AcceptingDisclaimerInteractorInput
{
public:
    void loadTerms() override;

    std::weak_ptr<AcceptingDisclaimerInteractorOutput> output;
};
