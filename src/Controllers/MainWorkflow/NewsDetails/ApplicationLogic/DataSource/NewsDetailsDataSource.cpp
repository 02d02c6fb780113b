/*
 * Keeps the news page's single section in the shared storage: empty at first, then one text row.
 * The storage must not be null, as the constructor already writes to it.
 */
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/DataSource/NewsDetailsDataSource.h"

#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

NewsDetailsDataSource::NewsDetailsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
    storage_->setItems({}, 0);
}

// Sets the whole section instead of appending, so showing an item again still leaves one row.
void NewsDetailsDataSource::show(const NewsDomainModel& item)
{
    storage_->setItems({ std::make_shared<NewsTextExpandableCellViewModel>(item) }, 0);
}
