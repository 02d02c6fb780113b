/*
 * Turns news items into row view models and keeps them in section 0 of a shared storage. Pages
 * come in through update; later changes find their rows by item id. A delete request goes from a
 * row to this object and on to the delegate.
 */
#include "Controllers/MainWorkflow/News/ApplicationLogic/DataSource/NewsDataSource.h"

#include "Controllers/MainWorkflow/News/ApplicationLogic/DataSource/NewsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

namespace {

// The rows of the item, in order.
std::vector<std::shared_ptr<NewsCellViewModel>> rowsOf(const ui::MemoryStorage& storage, const QString& id)
{
    // Matches are collected apart from the storage, so callers can reload or remove them after the
    // loop over its items has ended.
    std::vector<std::shared_ptr<NewsCellViewModel>> rows;
    if (storage.numberOfSections() == 0) {
        return rows;
    }
    for (const ui::ViewModelPtr& item : storage.items(0)) {
        // The storage holds base pointers; a row of another kind casts to null and is skipped.
        if (auto row = std::dynamic_pointer_cast<NewsCellViewModel>(item); row && row->item.id == id) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace

NewsDataSource::NewsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

NewsDataSource::~NewsDataSource() = default;

void NewsDataSource::update(const std::vector<NewsDomainModel>& news, bool replacing)
{
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(news.size());
    for (const NewsDomainModel& item : news) {
        auto row = std::make_shared<NewsCellViewModel>(item);
        // This needs a shared_ptr owner: without one weak_from_this is empty and the row's delete
        // request reaches nobody.
        row->delegate = weak_from_this();
        rows.push_back(std::move(row));
    }
    if (replacing) {
        // An empty first page still replaces the rows, which clears the old ones; an empty later
        // page adds nothing, yet the delegate is told in both cases.
        storage_->setItems(std::move(rows), 0);
    } else if (!rows.empty()) {
        storage_->addItems(std::move(rows), 0);
    }
    if (const auto delegate = delegate_.lock()) {
        delegate->dataSourceDidUpdate();
    }
}

void NewsDataSource::markRead(const QString& id)
{
    for (const auto& row : rowsOf(*storage_, id)) {
        // The pointer is shared with the storage, so the flag changes the stored row itself; it
        // has to be set before the reload to be seen.
        row->item.wasRead = true;
        storage_->reloadItem(row);
    }
}

void NewsDataSource::removeNews(const QString& id)
{
    const auto rows = rowsOf(*storage_, id);
    if (!rows.empty()) {
        storage_->removeItems(std::vector<ui::ViewModelPtr>(rows.begin(), rows.end()));
    }
}

bool NewsDataSource::isEmpty() const
{
    return storage_->totalNumberOfItems() == 0;
}

void NewsDataSource::newsCellDidRequestDelete(const QString& id)
{
    if (const auto delegate = delegate_.lock()) {
        delegate->didRequestDelete(id);
    }
}
