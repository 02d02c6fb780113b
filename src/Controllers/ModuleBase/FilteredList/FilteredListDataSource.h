#pragma once

#include "Platform/Widgets/MemoryStorage.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The rows a filtered list of products shares (warrants, mini-futures): one section, one row per
// record in the order received (a `CellViewModel` each), under one header (a `HeaderViewModel`, its
// item made by the subclass's `headerItem`) that shows the filter in force and, once rows are
// there, the column titles. A page is appended as inserted rows, so only the rows that show are
// bound. The header's buttons reach the delegate (held weakly; reloadData, filtersSelected,
// filtersReset) through this data source. `ModuleType` is the list's kind. Made with
// std::make_shared (the header's view model holds it weakly).
template<typename CellViewModel, typename HeaderViewModel, typename Filter, typename ModuleType, typename Delegate>
class FilteredListDataSource : public decltype(HeaderViewModel::delegate)::element_type,
                               public std::enable_shared_from_this<
                                   FilteredListDataSource<CellViewModel, HeaderViewModel, Filter, ModuleType, Delegate>>
{
public:
    using Record = typename CellViewModel::ItemType;
    using HeaderItem = typename HeaderViewModel::ItemType;

    explicit FilteredListDataSource(std::shared_ptr<ui::MemoryStorage> storage)
        : storage_(std::move(storage))
    {
    }

    void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Set by the list's builder, with the interactor's.
    std::optional<ModuleType> moduleType() const { return moduleType_; }
    void setModuleType(std::optional<ModuleType> type) { moduleType_ = type; }

    // Appends a page (possibly empty) and shows the column titles once there are rows.
    void add(const std::vector<Record>& records)
    {
        std::vector<ui::ViewModelPtr> rows;
        rows.reserve(records.size());
        for (const Record& record : records) {
            rows.push_back(std::make_shared<CellViewModel>(record));
        }
        storage_->addItems(std::move(rows), 0);
        if (const auto header = std::dynamic_pointer_cast<HeaderViewModel>(storage_->headerModel(0))) {
            header->item.isColumnsHidden = !hasRows();
            storage_->setSectionHeaderModel(header, 0);
        }
        reloadData();
    }

    // A new header for the filter in force (none: the plain list).
    void updateHeader(const std::optional<Filter>& filter)
    {
        HeaderItem item = headerItem(filter);
        item.isColumnsHidden = !hasRows();
        auto header = std::make_shared<HeaderViewModel>(std::move(item));
        header->delegate = this->weak_from_this();
        storage_->setSectionHeaderModel(std::move(header), 0);
        reloadData();
    }

    // Every row goes; the header stays.
    void removeAll() { storage_->removeAllItems(); }

    // The header's buttons
    void filtersSelected() override
    {
        if (const auto delegate = delegate_.lock()) {
            delegate->filtersSelected();
        }
    }
    void filtersReset() override
    {
        if (const auto delegate = delegate_.lock()) {
            delegate->filtersReset();
        }
    }

protected:
    // The header's item for the filter in force on this kind of list (`moduleType`); whether it
    // shows the column titles is this data source's to set.
    virtual HeaderItem headerItem(const std::optional<Filter>& filter) const = 0;

private:
    bool hasRows() const { return storage_->numberOfSections() > 0 && storage_->numberOfItems(0) > 0; }

    void reloadData() const
    {
        if (const auto delegate = delegate_.lock()) {
            delegate->reloadData();
        }
    }

    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<Delegate> delegate_;
    std::optional<ModuleType> moduleType_;
};
