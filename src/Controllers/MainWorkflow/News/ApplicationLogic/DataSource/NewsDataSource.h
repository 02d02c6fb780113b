#pragma once

#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCellViewModelDelegate.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"

#include <memory>
#include <vector>

class NewsDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The news list's rows: one section, one row per item in the service's order (a repeated id
// gives two rows). A page's rows are appended as inserted rows; the first page of a load replaces
// them. The rows' delete buttons reach the delegate (held weakly) through this data source.
// Made with std::make_shared (the view models hold it weakly).
class NewsDataSource : public NewsCellViewModelDelegate, public std::enable_shared_from_this<NewsDataSource>
{
public:
    explicit NewsDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~NewsDataSource() override;

    void setDelegate(std::weak_ptr<NewsDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    std::weak_ptr<NewsDataSourceDelegate> delegate() const { return delegate_; }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // Puts a page into the rows, replacing them when `replacing`; then tells the delegate.
    void update(const std::vector<NewsDomainModel>& news, bool replacing);
    // Every row of the item is marked read and bound again.
    void markRead(const QString& id);
    // Removes every row of the item.
    void removeNews(const QString& id);
    bool isEmpty() const;

    // NewsCellViewModelDelegate
    void newsCellDidRequestDelete(const QString& id) override;

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<NewsDataSourceDelegate> delegate_;
};
