#pragma once

#include "Library/BusinessLogic/Models/Products/Disclaimer.h"

#include <memory>
#include <vector>

namespace ui {
class MemoryStorage;
}

// Fills the list's storage: one section, one row per document, titled as the document.
class DisclaimersDataSource
{
public:
    explicit DisclaimersDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Replaces the storage's content.
    void setItems(const std::vector<Disclaimer>& disclaimers);

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
};
