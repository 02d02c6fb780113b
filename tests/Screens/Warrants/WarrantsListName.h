#pragma once

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsModuleInterface.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Platform/Widgets/Label.h"

#include <QStringList>

// How a warrants list was set up by its opener, one item per line: "Warrants", its kind, "product
// <id>" and "filter <id> <title> top" when set (a placeholder list shows the same on its label);
// the empty text for any other controller.
inline QString warrantsListName(ui::ViewController* controller)
{
    if (auto* placeholder = qobject_cast<PlaceholderVC*>(controller)) {
        return placeholder->nameLabel()->text();
    }
    auto* list = qobject_cast<WarrantsVC*>(controller);
    const auto input = list ? std::dynamic_pointer_cast<WarrantsModuleInput>(list->eventHandler) : nullptr;
    if (!input) {
        return QString();
    }
    QStringList lines { QStringLiteral("Warrants") };
    if (const auto type = input->moduleType()) {
        lines << K::Warrants::name(*type);
    }
    if (const auto product = input->productId()) {
        lines << QStringLiteral("product ") + *product;
    }
    if (const auto filter = input->filter()) {
        QStringList words { QStringLiteral("filter") };
        if (filter->productFilterModel) {
            words << filter->productFilterModel->id << filter->productFilterModel->title;
        }
        if (filter->topOnly.value_or(false)) {
            words << QStringLiteral("top");
        }
        lines << words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

// The same for a mini-futures list: "Mini-futures", its kind and "product <id>" when set.
inline QString miniFuturesListName(ui::ViewController* controller)
{
    auto* list = qobject_cast<MiniFuturesVC*>(controller);
    const auto input = list ? std::dynamic_pointer_cast<MiniFuturesModuleInput>(list->eventHandler) : nullptr;
    if (!input) {
        return QString();
    }
    QStringList lines { QStringLiteral("Mini-futures") };
    if (const auto type = input->moduleType()) {
        lines << K::MiniFutures::name(*type);
    }
    if (const auto product = input->productId()) {
        lines << QStringLiteral("product ") + *product;
    }
    return lines.join(QLatin1Char('\n'));
}
