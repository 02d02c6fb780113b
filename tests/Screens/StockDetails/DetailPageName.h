#pragma once

#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractor.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsPresenter.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"

#include <QString>

// What a detail page was opened for, read from its interactor: "Product details: indexInfo 42,
// pushNotification" (kind, identifier, source); for a placeholder page its name; the empty text
// for anything else.
inline QString detailPageName(ui::ViewController* controller)
{
    if (auto* placeholder = qobject_cast<PlaceholderVC*>(controller)) {
        return placeholder->moduleName();
    }
    auto* page = qobject_cast<StockDetailsVC*>(controller);
    auto presenter = page ? std::dynamic_pointer_cast<StockDetailsPresenter>(page->eventHandler) : nullptr;
    auto interactor = presenter ? std::dynamic_pointer_cast<StockDetailsInteractor>(presenter->interactor()) : nullptr;
    if (!interactor || !interactor->moduleType()) {
        return QString();
    }
    const K::StockDetails::ModuleType& type = *interactor->moduleType();
    const QString source = interactor->sourceType() == K::Stats::SourceType::pushNotification
        ? QStringLiteral("pushNotification")
        : QStringLiteral("nonSpecified");
    return QStringLiteral("Product details: %1 %2, %3").arg(K::StockDetails::name(type.kind), type.id, source);
}
