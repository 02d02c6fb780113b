#pragma once

#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderViewModelDelegate.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <memory>
#include <optional>
#include <vector>

class WarrantsDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The warrants list's rows: one section, one row per warrant in the order received, under one
// header that shows the filter in force (not on the top-warrants list) and, once rows are there,
// the column titles. A page is appended as inserted rows, so only the rows that show are bound.
// The header's buttons reach the delegate (held weakly) through this data source. Made with
// std::make_shared (the header's view model holds it weakly).
class WarrantsDataSource : public WarrantsHeaderViewModelDelegate,
                           public std::enable_shared_from_this<WarrantsDataSource>
{
public:
    explicit WarrantsDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~WarrantsDataSource() override;

    void setDelegate(std::weak_ptr<WarrantsDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Set by the list's builder, with the interactor's.
    std::optional<K::Warrants::ModuleType> moduleType() const { return moduleType_; }
    void setModuleType(std::optional<K::Warrants::ModuleType> type) { moduleType_ = type; }

    // Appends a page (possibly empty) and shows the column titles once there are rows.
    void add(const std::vector<WarrantDomainModel>& warrants);
    // A new header for the filter in force (none: the plain list).
    void updateHeader(const std::optional<FilterDomainModel>& filter);
    // Every row goes; the header stays.
    void removeAll();

    // WarrantsHeaderViewModelDelegate
    void filtersSelected() override;
    void filtersReset() override;

private:
    bool hasRows() const;
    void reloadData() const;

    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<WarrantsDataSourceDelegate> delegate_;
    std::optional<K::Warrants::ModuleType> moduleType_;
};
