/*
 * Hands over the stored address only while the output still exists.
 */
#include "Controllers/MainWorkflow/Web/ApplicationLogic/Interactor/WebInteractor.h"

void WebInteractor::loadPage()
{
    if (!url_)
        return;
    if (const auto receiver = output.lock())
        receiver->didLoad(*url_);
}
