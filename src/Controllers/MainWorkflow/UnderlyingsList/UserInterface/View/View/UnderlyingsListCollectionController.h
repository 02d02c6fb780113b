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
// under the index card; a tap on a tile selects its product.
class UnderlyingsListCollectionController
{
public:
    using SelectProduct = std::function<void(const QString& id)>;

    UnderlyingsListCollectionController(ui::CollectionView* collectionView, SelectProduct didSelectProduct);
    ~UnderlyingsListCollectionController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::CollectionViewManager* manager() const { return manager_.get(); }

private:
    ui::CollectionView* collectionView_;
    SelectProduct didSelectProduct_;
    std::unique_ptr<ui::CollectionViewManager> manager_;
};
