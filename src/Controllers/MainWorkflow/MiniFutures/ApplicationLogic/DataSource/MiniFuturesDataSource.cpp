#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSource.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSourceDelegate.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCellViewModel.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

MiniFuturesDataSource::MiniFuturesDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

MiniFuturesDataSource::~MiniFuturesDataSource() = default;

bool MiniFuturesDataSource::hasRows() const
{
    return storage_->numberOfSections() > 0 && storage_->numberOfItems(0) > 0;
}

void MiniFuturesDataSource::reloadData() const
{
    if (const auto delegate = delegate_.lock()) {
        delegate->reloadData();
    }
}

void MiniFuturesDataSource::add(const std::vector<MiniFutureDomainModel>& miniFutures)
{
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(miniFutures.size());
    for (const MiniFutureDomainModel& miniFuture : miniFutures) {
        rows.push_back(std::make_shared<MiniFuturesCellViewModel>(miniFuture));
    }
    storage_->addItems(std::move(rows), 0);
    if (const auto header = std::dynamic_pointer_cast<MiniFuturesHeaderViewModel>(storage_->headerModel(0))) {
        header->item.isColumnsHidden = !hasRows();
        storage_->setSectionHeaderModel(header, 0);
    }
    reloadData();
}

void MiniFuturesDataSource::updateHeader(const std::optional<MiniFuturesFilterDomainModel>& filter)
{
    MiniFuturesHeaderItem item;
    item.isColumnsHidden = !hasRows();
    if (filter) {
        item.filtersAttributedString = filter->attributedDescription(moduleType_
                                                                     == K::MiniFutures::ModuleType::underlying);
    }
    auto header = std::make_shared<MiniFuturesHeaderViewModel>(std::move(item));
    header->delegate = weak_from_this();
    storage_->setSectionHeaderModel(std::move(header), 0);
    reloadData();
}

void MiniFuturesDataSource::removeAll()
{
    storage_->removeAllItems();
}

void MiniFuturesDataSource::filtersSelected()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->filtersSelected();
    }
}

void MiniFuturesDataSource::filtersReset()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->filtersReset();
    }
}
