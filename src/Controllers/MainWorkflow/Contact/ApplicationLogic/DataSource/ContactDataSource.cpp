/*
 * Turns the contact page's plain texts into view models and places them in the shared storage by
 * section. The storage is the one the table shows, so these calls are the whole path from text to
 * row.
 */
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/DataSource/ContactDataSource.h"

#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCellViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCellViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

ContactDataSource::ContactDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

void ContactDataSource::setHeaders(const QStringList& headers)
{
    std::vector<ui::ViewModelPtr> models;
    for (const QString& header : headers) {
        models.push_back(std::make_shared<ContactHeaderViewModel>(header));
    }
    // A header's position in the list is its section: the first of eight belongs to section 0, the
    // last to section 7, and section 8 gets none.
    storage_->setSectionHeaderModels(std::move(models));
}

void ContactDataSource::addText(const QString& text, int section)
{
    // Appends without clearing the section, so a repeated load would add the same block a second
    // time.
    storage_->addItem(std::make_shared<ContactCellViewModel>(text), section);
}

void ContactDataSource::setMiscellaneous(const QList<QPair<QString, QString>>& pairs)
{
    std::vector<ui::ViewModelPtr> items;
    for (const auto& pair : pairs) {
        items.push_back(
            std::make_shared<MiscellaneousCellViewModel>(MiscellaneousCellViewModel::Item { pair.first, pair.second }));
    }
    storage_->setItems(std::move(items), kMiscellaneousSection);
}
