#pragma once

class AcceptingDisclaimerInteractorInput
{
public:
    virtual ~AcceptingDisclaimerInteractorInput() = default;

    // Finds the terms document among the application's resources; answers at once.
    virtual void loadTerms() = 0;
};
