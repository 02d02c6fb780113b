/*
 * Keeps the documents and hands them to the output within the call; with no output set, or one
 * already destroyed, loading does nothing.
 */
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/Interactor/DisclaimersInteractor.h"

DisclaimersInteractor::DisclaimersInteractor(std::vector<Disclaimer> disclaimers)
    : disclaimers_(std::move(disclaimers))
{
}

void DisclaimersInteractor::loadDisclaimers()
{
    if (const auto receiver = output.lock())
        receiver->didLoad(disclaimers_);
}
