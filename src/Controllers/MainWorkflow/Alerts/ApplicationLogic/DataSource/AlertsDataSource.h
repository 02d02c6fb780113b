#pragma once

#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertViewModelDelegate.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModelDelegate.h"

#include <memory>
#include <vector>

class AlertsDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The alerts list's rows: with at least one product, one section headed by the upper-cased
// "Manage Alerts" and a "Delete all" button, one row per product in the service's order; with
// none, no section and no header. A row is marked last when its product id is that of the list's
// last product, so a repeated last id marks every row that has it. The header and the rows tell
// this data source of their buttons, which passes them to its delegate (held weakly). Made with
// std::make_shared (the view models hold it weakly).
class AlertsDataSource : public SettingsHeaderViewModelDelegate,
                         public AlertViewModelDelegate,
                         public std::enable_shared_from_this<AlertsDataSource>
{
public:
    explicit AlertsDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~AlertsDataSource() override;

    void setDelegate(std::weak_ptr<AlertsDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Fills the list anew with the products.
    void setup(const std::vector<ProductAlertDomainModel>& alertedProducts);
    // Removes the first row of the product; the section with its header goes with the last row.
    // An id no row has changes nothing.
    void removeAlert(qint64 productId);
    // Whether no row is left.
    bool isEmpty() const;

    // SettingsHeaderViewModelDelegate
    void settingsHeaderActionTapped() override;
    // AlertViewModelDelegate
    void deleteAlertTapped(const ProductAlertDomainModel& model) override;

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<AlertsDataSourceDelegate> delegate_;
};
