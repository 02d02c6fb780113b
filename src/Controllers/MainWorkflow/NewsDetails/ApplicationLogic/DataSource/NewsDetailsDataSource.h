#pragma once

#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"

#include <memory>

class NewsDetailsDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The news page's table content: one section holding the item's text row once the item is loaded.
class NewsDetailsDataSource
{
public:
    // Starts with one empty section.
    explicit NewsDetailsDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    void setDelegate(std::weak_ptr<NewsDetailsDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }

    // Replaces the section's rows by the item's text row.
    void show(const NewsDomainModel& item);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

private:
    std::weak_ptr<NewsDetailsDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
};
