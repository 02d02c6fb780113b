#pragma once

#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class PerformanceController;
class PerformanceModuleInterface;
class PerformanceView;

// The performance page: the first page of a detail page's pager, one table of the product's price,
// chart and key figures.
class PerformanceVC : public ModuleVC<PerformanceViewInterface>
{
    Q_OBJECT

public:
    explicit PerformanceVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~PerformanceVC() override;

    std::shared_ptr<PerformanceModuleInterface> eventHandler;

    PerformanceView* contentView() const { return contentView_; }
    PerformanceController* controller() const { return controller_.get(); }
    // Whole-table reloads done so far (one per batch of requests).
    int tableReloads() const { return tableReloads_; }

    // PerformanceViewInterface
    void reloadData() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    PerformanceView* contentView_;
    std::unique_ptr<PerformanceController> controller_;
    bool reloadPending_ = false;
    int tableReloads_ = 0;
};
