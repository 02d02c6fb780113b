/*
 * Turns an open page into one line of text, so that a single comparison covers the kind of page,
 * its product and, for product and warrant pages, the source it was opened from. The page classes
 * are tried one after another with qobject_cast, and the first match decides the text. Warrant and
 * product pages keep their data behind an event handler, a presenter and an interactor; each step
 * is a checked cast, and a link of another type gives the empty text.
 */
#pragma once

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsDataProvider.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsController.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractor.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsPresenter.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsVC.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractor.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsPresenter.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"

#include <QString>

// What a detail page was opened for, read from its interactor: "Product details: indexInfo 42,
// pushNotification" (kind, identifier, source), "Warrant details: 100001, nonSpecified",
// "Mini-future details: 200001"; for a placeholder page its name; the empty text for anything else.
inline QString detailPageName(ui::ViewController* controller)
{
    // Only pushNotification is told apart; a source with another value also reads "nonSpecified".
    const auto sourceName = [](K::Stats::SourceType source) {
        return source == K::Stats::SourceType::pushNotification ? QStringLiteral("pushNotification")
                                                                : QStringLiteral("nonSpecified");
    };
    if (auto* placeholder = qobject_cast<PlaceholderVC*>(controller)) {
        return placeholder->moduleName();
    }
    // This text has no source part, and the page must already have its data provider, which is
    // used without a check.
    if (auto* miniFuturePage = qobject_cast<MiniFutureDetailsController*>(controller)) {
        return QStringLiteral("Mini-future details: ") + miniFuturePage->dataProvider()->miniFuturesID();
    }
    if (auto* warrantPage = qobject_cast<WarrantDetailsVC*>(controller)) {
        auto presenter = std::dynamic_pointer_cast<WarrantDetailsPresenter>(warrantPage->eventHandler);
        auto interactor = presenter ? std::dynamic_pointer_cast<WarrantDetailsInteractor>(presenter->interactor())
                                    : nullptr;
        return interactor ? QStringLiteral("Warrant details: %1, %2")
                                .arg(interactor->warrantId(), sourceName(interactor->sourceType()))
                          : QString();
    }
    // A null controller gets this far too: qobject_cast gives null for it, and the null passes
    // through both casts to the check below.
    auto* page = qobject_cast<StockDetailsVC*>(controller);
    auto presenter = page ? std::dynamic_pointer_cast<StockDetailsPresenter>(page->eventHandler) : nullptr;
    auto interactor = presenter ? std::dynamic_pointer_cast<StockDetailsInteractor>(presenter->interactor()) : nullptr;
    if (!interactor || !interactor->moduleType()) {
        return QString();
    }
    const K::StockDetails::ModuleType& type = *interactor->moduleType();
    return QStringLiteral("Product details: %1 %2, %3")
        .arg(K::StockDetails::name(type.kind), type.id, sourceName(interactor->sourceType()));
}
