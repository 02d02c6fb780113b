#pragma once

#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/StorageUpdate.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The items of section 0 of a share or fund list's storage by their record's identifier (the
// first item of each), kept with the list: built on first use and again only after the storage's
// items were set, inserted or deleted. Moves and rebinds keep it, so a batch of live prices finds
// its rows without walking the list. The lists never replace an item in place (replaceItem), the
// one change that it would not see. Main thread only; not copyable (the storage's signal reaches
// this object).
template<typename ViewModel>
class PriceListIndex
{
public:
    explicit PriceListIndex(const std::shared_ptr<ui::MemoryStorage>& storage)
        : storage_(storage)
        , receiver_(std::make_unique<QObject>())
    {
        if (storage) {
            QObject::connect(storage.get(), &ui::MemoryStorage::updated, receiver_.get(),
                             [this](const ui::StorageUpdate& update) {
                                 using Kind = ui::StorageUpdate::Kind;
                                 if (update.kind == Kind::reloadAll || update.kind == Kind::insertRows
                                     || update.kind == Kind::deleteRows) {
                                     stale_ = true;
                                 }
                             });
        }
    }
    PriceListIndex(const PriceListIndex&) = delete;
    PriceListIndex& operator=(const PriceListIndex&) = delete;

    // The first item whose record has the identifier, or null.
    std::shared_ptr<ViewModel> find(const QString& id)
    {
        if (stale_) {
            rebuild();
        }
        return byId_.value(id);
    }

private:
    void rebuild()
    {
        stale_ = false;
        byId_.clear();
        const std::shared_ptr<ui::MemoryStorage> storage = storage_.lock();
        if (!storage || storage->numberOfSections() == 0) {
            return;
        }
        const std::vector<ui::ViewModelPtr> items = storage->items(0);
        byId_.reserve(qsizetype(items.size()));
        for (const ui::ViewModelPtr& item : items) {
            if (auto typed = std::dynamic_pointer_cast<ViewModel>(item);
                typed && !byId_.contains(typed->item.model.id)) {
                byId_.insert(typed->item.model.id, std::move(typed));
            }
        }
    }

    std::weak_ptr<ui::MemoryStorage> storage_;
    std::unique_ptr<QObject> receiver_;
    QHash<QString, std::shared_ptr<ViewModel>> byId_;
    bool stale_ = true;
};
