#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class UnderlyingsListCollectionControllerDelegate;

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
    explicit UnderlyingsListCollectionController(ui::CollectionView* collectionView);
    ~UnderlyingsListCollectionController();

    // The delegate is a view controller, held weakly.
    void setDelegate(UnderlyingsListCollectionControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::CollectionViewManager* manager() const { return manager_.get(); }

private:
    ui::CollectionView* collectionView_;
    std::unique_ptr<ui::CollectionViewManager> manager_;
    UnderlyingsListCollectionControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};
