#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"
#include "Platform/Widgets/CollectionReusableView.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/ModelTransfer.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ui {

// Drives a CollectionView from a MemoryStorage, as TableViewManager does a table: the items
// are the storage's, and the cell class, item size and tap handler of each item are registered
// by the dynamic type of its view model; section headers likewise by the type of the section's
// header model. The manager follows every kind of storage update: a reload or move of one item
// binds that item only, a header update the header only; rows inserted or deleted reload the
// view. (A QObject without signals of its own: the storage's updates reach it through a
// connection that ends with it.)
class CollectionViewManager : public QObject, public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    // The view is not owned. The manager becomes its data source and delegate, and lets go of
    // the view when it is destroyed first.
    explicit CollectionViewManager(CollectionView* view, QObject* parent = nullptr);
    ~CollectionViewManager() override;

    CollectionView* collectionView() const { return view_; }

    // Starts managing the view with this storage (the view is reloaded).
    void setStorage(std::shared_ptr<MemoryStorage> storage);
    MemoryStorage* storage() const { return storage_.get(); }

    template<typename Cell, typename Model>
    requires std::derived_from<Cell, CollectionViewCell> && ModelTransfer<Cell, Model>
    void registerCell()
    {
        const QString identifier = QString::fromLatin1(typeid(Cell).name());
        if (view_) {
            view_->registerCell(identifier, [] { return new Cell(); });
        }
        ItemRegistration& item = items_[std::type_index(typeid(Model))];
        item.reuseIdentifier = identifier;
        item.bind = [](CollectionViewCell& cell, const ViewModelPtr& model) {
            static_cast<Cell&>(cell).update(std::static_pointer_cast<Model>(model));
        };
    }

    // Without a size the item takes the layout's item size.
    template<typename Model>
    void setItemSize(QSizeF size)
    {
        items_[std::type_index(typeid(Model))].size = [size](const ViewModelPtr&) { return size; };
    }

    template<typename Cell, typename Model>
    void setTapHandler(std::function<void(Cell&, const std::shared_ptr<Model>&, const IndexPath&)> handler)
    {
        items_[std::type_index(typeid(Model))].tap =
            [handler = std::move(handler)](CollectionViewCell& cell, const ViewModelPtr& model, const IndexPath& path) {
                if (auto* typed = dynamic_cast<Cell*>(&cell)) {
                    handler(*typed, std::static_pointer_cast<Model>(model), path);
                }
            };
    }

    template<typename View, typename Model>
    requires std::derived_from<View, CollectionReusableView> && ModelTransfer<View, Model>
    void registerHeader()
    {
        const QString identifier = QString::fromLatin1(typeid(View).name());
        if (view_) {
            view_->registerHeader(identifier, [] { return new View(); });
        }
        HeaderRegistration& header = headers_[std::type_index(typeid(Model))];
        header.reuseIdentifier = identifier;
        header.bind = [](CollectionReusableView& view, const ViewModelPtr& model) {
            static_cast<View&>(view).update(std::static_pointer_cast<Model>(model));
        };
    }

    // The header's reference size (its height in a vertical layout); without one, the layout's.
    template<typename Model>
    void setHeaderReferenceSize(QSizeF size)
    {
        headers_[std::type_index(typeid(Model))].size = size;
        headers_[std::type_index(typeid(Model))].hasSize = true;
    }

    // CollectionViewDataSource
    int numberOfSections(CollectionView& view) override;
    int numberOfItems(CollectionView& view, int section) override;
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) override;
    CollectionReusableView* viewForHeader(CollectionView& view, int section) override;

    // CollectionViewDelegate
    std::optional<QSizeF> sizeForItem(CollectionView& view, const IndexPath& indexPath) override;
    std::optional<QSizeF> referenceSizeForHeader(CollectionView& view, int section) override;
    void didSelectItem(CollectionView& view, const IndexPath& indexPath) override;

private:
    struct ItemRegistration {
        QString reuseIdentifier;
        std::function<void(CollectionViewCell&, const ViewModelPtr&)> bind;
        std::function<QSizeF(const ViewModelPtr&)> size;
        std::function<void(CollectionViewCell&, const ViewModelPtr&, const IndexPath&)> tap;
    };

    struct HeaderRegistration {
        QString reuseIdentifier;
        std::function<void(CollectionReusableView&, const ViewModelPtr&)> bind;
        QSizeF size;
        bool hasSize = false;
    };

    const ItemRegistration* itemRegistration(const ViewModelPtr& model) const;
    const HeaderRegistration* headerRegistration(const ViewModelPtr& model) const;
    void applyUpdate(const StorageUpdate& update);

    QPointer<CollectionView> view_;
    std::shared_ptr<MemoryStorage> storage_;
    QMetaObject::Connection storageConnection_;
    std::unordered_map<std::type_index, ItemRegistration> items_;
    std::unordered_map<std::type_index, HeaderRegistration> headers_;
};

} // namespace ui
