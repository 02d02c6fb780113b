#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/DataSource/MoreDataSource.h"

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

MoreDataSource::MoreDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

void MoreDataSource::fillItems()
{
    std::vector<ui::ViewModelPtr> rows;
    for (K::More::Module module : K::More::allModules)
        rows.push_back(std::make_shared<MoreCellViewModel>(module));
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->setItems(std::move(rows), 0);
    });
}
