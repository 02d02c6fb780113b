#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
}

// Fills the menu's storage: one section with a row for each screen, in the menu's order.
class MoreDataSource
{
public:
    explicit MoreDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Replaces the storage's content with the six rows.
    void fillItems();

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
};
