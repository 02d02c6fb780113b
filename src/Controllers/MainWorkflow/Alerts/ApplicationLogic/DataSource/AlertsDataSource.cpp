/*
 * Converts the loaded products into view models and keeps them in the storage shared with the
 * table. A reload replaces the whole content, while a single deletion takes out one row. Taps
 * travel the other way, from the header or a row to this object and on to the delegate, and are
 * dropped when the delegate is gone.
 */
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/DataSource/AlertsDataSource.h"

#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/DataSource/AlertsDataSourceDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCellViewModel.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <L10n.h>

AlertsDataSource::AlertsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

AlertsDataSource::~AlertsDataSource() = default;

void AlertsDataSource::setup(const std::vector<ProductAlertDomainModel>& alertedProducts)
{
    std::vector<ui::ViewModelPtr> rows;
    std::shared_ptr<SettingsHeaderViewModel> header;
    if (!alertedProducts.empty()) {
        header = std::make_shared<SettingsHeaderViewModel>(SettingsHeaderViewModel::Item {
            L10n::settingsAlertsSectionTitle().toUpper(), L10n::alertsHeaderButtonTitle() });
        header->delegate = weak_from_this();
        // The last mark goes by id, not by position: products with ids 5, 8, 8 give the marks
        // false, true, true.
        const qint64 lastId = alertedProducts.back().productId;
        rows.reserve(alertedProducts.size());
        for (const ProductAlertDomainModel& product : alertedProducts) {
            auto row = std::make_shared<AlertCellViewModel>(
                AlertCellViewModel::Item { product, product.productId == lastId });
            row->delegate = weak_from_this();
            rows.push_back(std::move(row));
        }
    }
    // The old rows, section and header provider are cleared first, so an empty list ends with none
    // of them. The closure uses the local rows by reference, so it has to run before setup()
    // returns.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->deleteSections({ 0 });
        storage_->setHeaderModelProvider({});
        if (rows.empty()) {
            return;
        }
        // The provider holds the header by value and so keeps it alive after setup() returns. It
        // ignores the section index because there is only section 0.
        storage_->setHeaderModelProvider([header](int) -> ui::ViewModelPtr { return header; });
        storage_->setItems(std::move(rows), 0);
    });
}

void AlertsDataSource::removeAlert(qint64 productId)
{
    if (storage_->numberOfSections() == 0) {
        return;
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        const auto row = std::dynamic_pointer_cast<AlertCellViewModel>(item);
        if (!row || row->item.model.productId != productId) {
            continue;
        }
        // The local pointer keeps the row alive through its removal, and the return below ends the
        // loop before it could go on over a changed list.
        storage_->removeItem(row);
        if (storage_->totalNumberOfItems() == 0) {
            storage_->deleteSections({ 0 });
        }
        return;
    }
}

bool AlertsDataSource::isEmpty() const
{
    return storage_->totalNumberOfItems() == 0;
}

void AlertsDataSource::settingsHeaderActionTapped()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->confirmUnsetAllAlerts();
    }
}

void AlertsDataSource::deleteAlertTapped(const ProductAlertDomainModel& model)
{
    if (const auto delegate = delegate_.lock()) {
        delegate->confirmAlertDeletion(model);
    }
}
