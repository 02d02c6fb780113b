#include "Controllers/MainWorkflow/PromotionPage/PromotionPageWireframe.h"

void PromotionPageWireframe::openExternalPage(const QString& urlString)
{
    safariWireframe_.open(urlString, viewController());
}
