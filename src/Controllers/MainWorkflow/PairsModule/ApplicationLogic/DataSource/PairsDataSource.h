#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/Pairs.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class MemoryStorage;
}

class PairsCellViewModel;
class PairsDataSourceDelegate;

// The rows and the header of a page of pairs in one storage section. A load replaces them; a
// batch of live prices changes the matching rows in place, binds again only the rows whose values
// or bar scale changed and re-dates the header. Both end with a full reload of the table.
// Main thread only.
class PairsDataSource : public std::enable_shared_from_this<PairsDataSource>
{
public:
    using Clock = std::function<QDateTime()>;

    explicit PairsDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~PairsDataSource();

    void setDelegate(std::weak_ptr<PairsDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    // "Now" for an update that carries no price time (the current time by default).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    void update(const std::vector<K::Pairs::PairType>& pairs, K::Pairs::Currency currency);
    void apply(const std::vector<ProductUpdateModel>& updates);

    std::vector<std::shared_ptr<PairsCellViewModel>> rows() const;
    // The date of an empty list's header.
    static QDateTime distantPast();

private:
    void reloadTable() const;

    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<PairsDataSourceDelegate> delegate_;
    Clock clock_;
};
