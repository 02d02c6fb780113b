#pragma once

#include "Controllers/MainWorkflow/SetAlert/SetAlertModuleDelegate.h"
#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"

#include <QList>

namespace ui {
class ViewController;
}

// The product detail page's presenter as its view controller sees it (and, as the alert editor's
// delegate, the editor it opens). viewDidSetup shows the loading indicator and loads the product;
// the page's appearance starts and stops its live prices.
class StockDetailsModuleInterface : public BaseModuleInterface, public SetAlertModuleDelegate, public VCStateHandler
{
public:
    // The controllers of the pager's pages, in order: performance, then for shares and indices the
    // product's warrants and mini-futures; none without a module type.
    virtual QList<ui::ViewController*> pages() const = 0;
    // The watchlist and set-alert buttons of the navigation bar, behind the login gate.
    virtual void watchlistSelected() = 0;
    virtual void setAlertSelected() = 0;
};
