#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"

#include <memory>
#include <vector>

class MostActiveDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The rows of the most-traded warrants in one section under the "top ten" header. Filled once;
// afterwards live updates change only the traded volumes, each changed row rebound alone.
class MostActiveDataSource
{
public:
    explicit MostActiveDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    void setDelegate(std::weak_ptr<MostActiveDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Replaces the rows with the warrants, in their order (ranks from 1).
    void setWarrants(const std::vector<WarrantDomainModel>& warrants);
    // Writes the batch's traded volumes into their rows (the last update of a warrant wins) and
    // rebinds the rows whose volume changed. Updates of unknown warrants are ignored.
    void update(const std::vector<ProductUpdateModel>& batch);

private:
    std::weak_ptr<MostActiveDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
};
