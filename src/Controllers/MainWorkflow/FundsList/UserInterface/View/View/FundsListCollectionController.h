#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace ui {
class CollectionView;
class CollectionViewManager;
class MemoryStorage;
} // namespace ui

// Drives the tiles' collection from the data source's tile storage: square tiles, four to a row,
// under the title banner; a tap on a tile selects its fund.
class FundsListCollectionController
{
public:
    using SelectFund = std::function<void(const QString& id)>;

    FundsListCollectionController(ui::CollectionView* collectionView, SelectFund didSelectFund);
    ~FundsListCollectionController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::CollectionViewManager* manager() const { return manager_.get(); }

private:
    SelectFund didSelectFund_;
    std::unique_ptr<ui::CollectionViewManager> manager_;
};
