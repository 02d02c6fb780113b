#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSource.h"

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCellViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

WarrantsDataSource::WarrantsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

WarrantsDataSource::~WarrantsDataSource() = default;

bool WarrantsDataSource::hasRows() const
{
    return storage_->numberOfSections() > 0 && storage_->numberOfItems(0) > 0;
}

void WarrantsDataSource::reloadData() const
{
    if (const auto delegate = delegate_.lock()) {
        delegate->reloadData();
    }
}

void WarrantsDataSource::add(const std::vector<WarrantDomainModel>& warrants)
{
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(warrants.size());
    for (const WarrantDomainModel& warrant : warrants) {
        rows.push_back(std::make_shared<WarrantsCellViewModel>(warrant));
    }
    storage_->addItems(std::move(rows), 0);
    if (const auto header = std::dynamic_pointer_cast<WarrantsHeaderViewModel>(storage_->headerModel(0))) {
        header->item.isColumnsHidden = !hasRows();
        storage_->setSectionHeaderModel(header, 0);
    }
    reloadData();
}

void WarrantsDataSource::updateHeader(const std::optional<FilterDomainModel>& filter)
{
    WarrantsHeaderItem item;
    item.isColumnsHidden = !hasRows();
    if (filter) {
        item.filtersAttributedString = filter->attributedDescription(moduleType_
                                                                     == K::Warrants::ModuleType::productWarrants);
    }
    item.isFilterHidden = moduleType_ == K::Warrants::ModuleType::topWarrants;
    auto header = std::make_shared<WarrantsHeaderViewModel>(std::move(item));
    header->delegate = weak_from_this();
    storage_->setSectionHeaderModel(std::move(header), 0);
    reloadData();
}

void WarrantsDataSource::removeAll()
{
    storage_->removeAllItems();
}

void WarrantsDataSource::filtersSelected()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->filtersSelected();
    }
}

void WarrantsDataSource::filtersReset()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->filtersReset();
    }
}
