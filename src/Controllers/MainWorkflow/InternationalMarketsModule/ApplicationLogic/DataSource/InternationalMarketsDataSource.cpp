#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/Header/InternationalMarketsHeaderViewModel.h"
#include "Library/Extensions/PriceChangeColorManager.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <QHash>

#include <algorithm>
#include <utility>

InternationalMarketsDataSource::InternationalMarketsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

InternationalMarketsDataSource::~InternationalMarketsDataSource() = default;

void InternationalMarketsDataSource::setClock(Clock clock)
{
    clock_ = std::move(clock);
    for (const auto& row : rows()) {
        row->setClock(clock_);
    }
}

std::vector<std::shared_ptr<IndexCellViewModel>> InternationalMarketsDataSource::rows() const
{
    std::vector<std::shared_ptr<IndexCellViewModel>> result;
    if (storage_->numberOfSections() == 0) {
        return result;
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        if (auto row = std::dynamic_pointer_cast<IndexCellViewModel>(item)) {
            result.push_back(std::move(row));
        }
    }
    return result;
}

void InternationalMarketsDataSource::setIndices(const std::vector<IndexDomainModel>& indices)
{
    PriceChangeColorManager::MinMax range(0, 0);
    if (!indices.empty()) {
        const auto [least, most] = std::minmax_element(
            indices.begin(), indices.end(),
            [](const IndexDomainModel& a, const IndexDomainModel& b) { return a.priceChangePct < b.priceChangePct; });
        range = { least->priceChangePct, most->priceChangePct };
    }
    colorManager_ = std::make_shared<PriceChangeColorManager>(range);
    colorManager_->setDelegate(weak_from_this());

    std::vector<ui::ViewModelPtr> items;
    items.reserve(indices.size());
    rowsOfId_.clear();
    rowsOfId_.reserve(qsizetype(indices.size()));
    marked_.clear();
    for (const IndexDomainModel& index : indices) {
        auto row = std::make_shared<IndexCellViewModel>(ColorManagedItem<IndexDomainModel> { index, colorManager_ });
        row->useMarketsTitle = true;
        if (clock_) {
            row->setClock(clock_);
        }
        // An update belongs to every row whose id is its id written in decimal.
        bool isNumber = false;
        const qint64 id = index.id.toLongLong(&isNumber);
        if (isNumber && QString::number(id) == index.id) {
            rowsOfId_.insert(id, { row, int(items.size()) });
        }
        items.push_back(std::move(row));
    }
    // One full reload of the table.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->setItems(std::move(items), 0);
    });
}

void InternationalMarketsDataSource::applyUpdates(const std::vector<ProductUpdateModel>& updates)
{
    if (storage_->numberOfSections() == 0) {
        return;
    }
    for (const auto& row : marked_) {
        row->isUpdated = false;
    }
    marked_.clear();
    // Each changed row is bound once per batch, however many of its updates the batch carries.
    std::vector<IndexedRow> changed;
    std::vector<double> matchedChanges;
    for (const ProductUpdateModel& update : updates) {
        bool matched = false;
        for (auto found = rowsOfId_.constFind(update.id); found != rowsOfId_.constEnd() && found.key() == update.id;
             ++found) {
            const IndexedRow& indexed = found.value();
            const std::shared_ptr<IndexCellViewModel>& row = indexed.row;
            const bool wasUpdated = row->isUpdated;
            row->update(update);
            if (row->isUpdated && !wasUpdated) {
                changed.push_back(indexed);
            }
            row->isUpdated = row->isUpdated || wasUpdated;
            marked_.push_back(row);
            matched = true;
        }
        if (matched) {
            matchedChanges.push_back(update.priceChangePct);
        }
    }

    rangeWidened_ = false;
    if (colorManager_ && !matchedChanges.empty()) {
        const auto [least, most] = std::minmax_element(matchedChanges.begin(), matchedChanges.end());
        colorManager_->update(*least);
        colorManager_->update(*most);
    }
    if (std::exchange(rangeWidened_, false)) {
        // Every row is tinted against the new range.
        if (auto delegate = delegate_.lock()) {
            delegate->reloadData();
        }
        return;
    }
    for (const IndexedRow& indexed : changed) {
        storage_->reloadItem(indexed.row, ui::IndexPath { 0, indexed.position });
    }
}

void InternationalMarketsDataSource::priceChangeRangeDidChange()
{
    rangeWidened_ = true;
}

void InternationalMarketsDataSource::updateHeader(const QDateTime& date)
{
    auto model = std::make_shared<InternationalMarketsHeaderViewModel>(date);
    storage_->setHeaderModelProvider([model](int) -> ui::ViewModelPtr { return model; });
    if (auto delegate = delegate_.lock()) {
        delegate->refreshHeader();
    }
}
