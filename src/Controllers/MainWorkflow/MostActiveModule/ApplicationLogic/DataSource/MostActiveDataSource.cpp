/*
 * Turns the list of warrants into table rows and merges live updates into them. setWarrants()
 * rebuilds the single section and then tells the delegate to reload the table. update() works on
 * the rows already in the storage: it first reduces the batch to one update per warrant, then
 * walks the rows and reloads those whose volume differs. Batches that come before the first
 * setWarrants() find no section and are dropped.
 */
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSourceDelegate.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCellViewModel.h"
#include "Library/Extensions/PriceTimeMerge.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <L10n.h>

#include <QHash>

MostActiveDataSource::MostActiveDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

void MostActiveDataSource::setWarrants(const std::vector<WarrantDomainModel>& warrants)
{
    auto header = std::make_shared<SettingsHeaderViewModel>(
        SettingsHeaderViewModel::Item { L10n::mostActiveTopLabelTitle().toUpper(), std::nullopt });
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(warrants.size());
    // The model carries the position from zero; the cell adds one for the rank it shows.
    for (std::size_t i = 0; i < warrants.size(); ++i) {
        rows.push_back(
            std::make_shared<MostActiveCellViewModel>(MostActiveCellViewModel::Item { warrants[i], int(i) }));
    }
    // Clearing, header and rows go in as one update, so that the storage's observers need not
    // handle the emptied state in between.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->setHeaderModelProvider([header](int) -> ui::ViewModelPtr { return header; });
        storage_->setItems(std::move(rows), 0);
    });
    if (auto delegate = delegate_.lock()) {
        delegate->reloadData();
    }
}

void MostActiveDataSource::update(const std::vector<ProductUpdateModel>& batch)
{
    if (storage_->numberOfSections() == 0 || batch.empty()) {
        return;
    }
    // The newest update of each warrant in the batch: an update stamped earlier than the one
    // before it, or than the price the row shows, is stale (PriceTimeMerge).
    QHash<QString, const ProductUpdateModel*> latest;
    // The map points into the batch, so it is valid only during this call. If a warrant's updates
    // are stamped 10:00:02 and then 10:00:01, the second is stale and the first stays; in the
    // opposite order the later one replaces it.
    for (const ProductUpdateModel& update : batch) {
        const QString id = QString::number(update.id);
        const auto found = latest.constFind(id);
        if (found == latest.constEnd() || !PriceTimeMerge::isStale(update.priceUpdate, (*found)->priceUpdate)) {
            latest.insert(id, &update);
        }
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        auto row = std::dynamic_pointer_cast<MostActiveCellViewModel>(item);
        if (!row) {
            return;
        }
        const auto found = latest.constFind(row->item.model.id);
        if (found == latest.constEnd()) {
            continue;
        }
        const ProductUpdateModel& update = **found;
        WarrantDomainModel& warrant = row->item.model;
        // A stale update leaves volume and time as they are and only clears the row's updated
        // flag, without a reload.
        if (PriceTimeMerge::isStale(update.priceUpdate, warrant.priceUpdateTime)) {
            row->isUpdated = false;
            continue;
        }
        // An update without a time keeps the row's known time, so later updates are still compared
        // with a real stamp.
        if (update.priceUpdate) {
            warrant.priceUpdateTime = update.priceUpdate;
        }
        // Compared before the new value is written. A row at 1200 that receives 1200 is not
        // reloaded; one that receives 1250 is flagged and reloaded, and by then the model already
        // holds 1250.
        const bool changed = row->item.model.tradedVolume != update.tradedVolume;
        row->item.model.tradedVolume = update.tradedVolume;
        row->isUpdated = changed;
        if (changed) {
            storage_->reloadItem(row);
        }
    }
}
