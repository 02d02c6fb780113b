/*
 * Answers within the call itself with the terms document's location; with no receiver left,
 * nothing is looked up.
 */
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/Interactor/AcceptingDisclaimerInteractor.h"

#include "Library/BusinessLogic/Models/Products/Disclaimer.h"

void AcceptingDisclaimerInteractor::loadTerms()
{
    if (const auto receiver = output.lock())
        receiver->didLoadTerms(Disclaimer::terms().url());
}
