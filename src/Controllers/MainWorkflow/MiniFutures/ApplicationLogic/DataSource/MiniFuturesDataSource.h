#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderViewModelDelegate.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <memory>
#include <optional>
#include <vector>

class MiniFuturesDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The mini-futures list's rows: one section, one row per mini-future in the order received, under one
// header that shows the filter in force and, once rows are there, the column titles. A page is appended as inserted
// rows, so only the rows that show are bound. The header's buttons reach the delegate (held weakly) through this data
// source. Made with std::make_shared (the header's view model holds it weakly).
class MiniFuturesDataSource : public MiniFuturesHeaderViewModelDelegate,
                              public std::enable_shared_from_this<MiniFuturesDataSource>
{
public:
    explicit MiniFuturesDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~MiniFuturesDataSource() override;

    void setDelegate(std::weak_ptr<MiniFuturesDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Set by the list's builder, with the interactor's.
    std::optional<K::MiniFutures::ModuleType> moduleType() const { return moduleType_; }
    void setModuleType(std::optional<K::MiniFutures::ModuleType> type) { moduleType_ = type; }

    // Appends a page (possibly empty) and shows the column titles once there are rows.
    void add(const std::vector<MiniFutureDomainModel>& miniFutures);
    // A new header for the filter in force (none: the plain list).
    void updateHeader(const std::optional<MiniFuturesFilterDomainModel>& filter);
    // Every row goes; the header stays.
    void removeAll();

    // MiniFuturesHeaderViewModelDelegate
    void filtersSelected() override;
    void filtersReset() override;

private:
    bool hasRows() const;
    void reloadData() const;

    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<MiniFuturesDataSourceDelegate> delegate_;
    std::optional<K::MiniFutures::ModuleType> moduleType_;
};
