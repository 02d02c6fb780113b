#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSourceDelegate.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCellViewModel.h"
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
    for (std::size_t i = 0; i < warrants.size(); ++i) {
        rows.push_back(
            std::make_shared<MostActiveCellViewModel>(MostActiveCellViewModel::Item { warrants[i], int(i) }));
    }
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
    QHash<QString, std::optional<double>> volumes;
    for (const ProductUpdateModel& update : batch) {
        volumes.insert(QString::number(update.id), update.tradedVolume);
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        auto row = std::dynamic_pointer_cast<MostActiveCellViewModel>(item);
        if (!row) {
            return;
        }
        const auto found = volumes.constFind(row->item.model.id);
        if (found == volumes.constEnd()) {
            continue;
        }
        const bool changed = row->item.model.tradedVolume != *found;
        row->item.model.tradedVolume = *found;
        row->isUpdated = changed;
        if (changed) {
            storage_->reloadItem(row);
        }
    }
}
