#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/Performance.h"

#include <memory>

class PerformanceModuleDelegate;

// The performance page's presenter as its view controller and its detail page see it.
// viewDidSetup rebuilds the rows from the product handed over and requests its series.
class PerformanceModuleInterface : public BaseModuleInterface
{
public:
    // The product, each time the detail page has loaded it: the stored default period is read
    // again, the rows are rebuilt and the series is requested.
    virtual void configure(const K::Performance::ModuleType& type) = 0;
    // A live price update of the product: the price row and the opening, closing and high/low
    // figures take it. Nothing before a product was handed over.
    virtual void update(const ProductUpdateModel& update) = 0;
    // Held weakly.
    virtual void setModuleDelegate(std::weak_ptr<PerformanceModuleDelegate> delegate) = 0;
};
