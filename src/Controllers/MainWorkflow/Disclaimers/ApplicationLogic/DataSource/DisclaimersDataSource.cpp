/*
 * Turns the documents into row models that carry just their titles and puts them into section 0 of
 * the storage. Rows keep the documents' order, which lets a row number serve as an index into the
 * list.
 */
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DataSource/DisclaimersDataSource.h"

#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

DisclaimersDataSource::DisclaimersDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

void DisclaimersDataSource::setItems(const std::vector<Disclaimer>& disclaimers)
{
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(disclaimers.size());
    for (const Disclaimer& disclaimer : disclaimers)
        rows.push_back(std::make_shared<DisclaimersCellViewModel>(disclaimer.title()));
    // Clearing and refilling share one performUpdates() call, so they form a single update.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->setItems(std::move(rows), 0);
    });
}
