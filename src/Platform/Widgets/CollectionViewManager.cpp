/*
 * Answers the view's questions about items and headers by fetching the view model from the
 * storage, looking up the registration for its dynamic type and applying that registration's
 * functions. setStorage() starts the flow: it connects the storage's updates to applyUpdate(),
 * installs the manager as data source and delegate, then reloads the view. The view may be gone
 * and the storage may be null, so both are tested before use; without a storage there are no
 * sections.
 */
#include "Platform/Widgets/CollectionViewManager.h"

#include <QDebug>

namespace ui {

namespace {

// Matches the exact dynamic type: a model whose class merely derives from a registered one finds
// nothing. The returned pointer stays valid when further types are registered, because an
// unordered_map does not move its elements as it grows.
template<typename Registration>
const Registration* registrationFor(const std::unordered_map<std::type_index, Registration>& registrations,
                                    const ViewModelPtr& model)
{
    if (!model) {
        return nullptr;
    }
    // typeid must see the object itself; applied to the shared pointer it would give the same type
    // for every model.
    const auto& object = *model;
    const auto found = registrations.find(std::type_index(typeid(object)));
    return found == registrations.end() ? nullptr : &found->second;
}

} // namespace

CollectionViewManager::CollectionViewManager(CollectionView* view, QObject* parent)
    : QObject(parent)
    , view_(view)
{
}

CollectionViewManager::~CollectionViewManager()
{
    // The view may already have been destroyed, or been given another data source or delegate
    // since; only links that still point here are cleared.
    if (view_) {
        if (view_->dataSource() == this) {
            view_->setDataSource(nullptr);
        }
        if (view_->delegate() == this) {
            view_->setDelegate(nullptr);
        }
    }
}

void CollectionViewManager::setStorage(std::shared_ptr<MemoryStorage> storage)
{
    // Others may share the old storage and keep it alive, so its updates have to be cut off before
    // the new one takes over.
    QObject::disconnect(storageConnection_);
    storage_ = std::move(storage);
    if (storage_) {
        storageConnection_ = connect(storage_.get(), &MemoryStorage::updated, this,
                                     [this](const StorageUpdate& update) { applyUpdate(update); });
    }
    if (view_) {
        view_->setDataSource(this);
        view_->setDelegate(this);
        view_->reloadData();
    }
}

void CollectionViewManager::applyUpdate(const StorageUpdate& update)
{
    if (!view_) {
        return;
    }
    switch (update.kind) {
    case StorageUpdate::Kind::reloadAll:
    case StorageUpdate::Kind::insertRows:
    case StorageUpdate::Kind::deleteRows: view_->reloadData(); break;
    case StorageUpdate::Kind::reloadRows: view_->reloadItems(update.rows); break;
    // A move needs at least two paths in the update, handed on in their stored order.
    case StorageUpdate::Kind::moveRow: view_->moveItem(update.rows.at(0), update.rows.at(1)); break;
    case StorageUpdate::Kind::reloadHeaders: view_->reloadHeaders(update.sections); break;
    }
}

const CollectionViewManager::ItemRegistration* CollectionViewManager::itemRegistration(const ViewModelPtr& model) const
{
    return registrationFor(items_, model);
}

const CollectionViewManager::HeaderRegistration*
CollectionViewManager::headerRegistration(const ViewModelPtr& model) const
{
    return registrationFor(headers_, model);
}

int CollectionViewManager::numberOfSections(CollectionView&)
{
    return storage_ ? storage_->numberOfSections() : 0;
}

int CollectionViewManager::numberOfItems(CollectionView&, int section)
{
    return storage_ ? storage_->numberOfItems(section) : 0;
}

CollectionViewCell* CollectionViewManager::cellForItem(CollectionView& view, const IndexPath& indexPath)
{
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const ItemRegistration* registration = itemRegistration(model);
    // A registration can exist without a bind function: setItemSize() and setTapHandler() create
    // the entry too, even if registerCell() was never called for that model type.
    if (!registration || !registration->bind) {
        // An item whose view model has no cell class shows empty rather than failing the view.
        qWarning("CollectionViewManager: no cell registered for the view model of item %d in section %d", indexPath.row,
                 indexPath.section);
        return nullptr;
    }
    CollectionViewCell* cell = view.dequeueReusableCell(registration->reuseIdentifier);
    if (cell) {
        registration->bind(*cell, model);
    }
    return cell;
}

CollectionReusableView* CollectionViewManager::viewForHeader(CollectionView& view, int section)
{
    const ViewModelPtr model = storage_ ? storage_->headerModel(section) : nullptr;
    const HeaderRegistration* registration = headerRegistration(model);
    // As with items, setHeaderReferenceSize() alone creates an entry that has no bind function,
    // and such a header is not shown.
    if (!registration || !registration->bind) {
        return nullptr;
    }
    CollectionReusableView* header = view.dequeueReusableHeader(registration->reuseIdentifier);
    if (header) {
        registration->bind(*header, model);
    }
    return header;
}

std::optional<QSizeF> CollectionViewManager::sizeForItem(CollectionView&, const IndexPath& indexPath)
{
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const ItemRegistration* registration = itemRegistration(model);
    if (!registration || !registration->size) {
        return std::nullopt;
    }
    return registration->size(model);
}

// Gives three different answers: an empty size suppresses the header, no value falls back to the
// layout's size, and a registered size is used as it is. The hasSize flag keeps a size registered
// as empty apart from one never registered.
std::optional<QSizeF> CollectionViewManager::referenceSizeForHeader(CollectionView&, int section)
{
    const ViewModelPtr model = storage_ ? storage_->headerModel(section) : nullptr;
    if (!model) {
        return QSizeF(); // no header model, no header
    }
    const HeaderRegistration* registration = headerRegistration(model);
    if (!registration || !registration->hasSize) {
        return std::nullopt;
    }
    return registration->size;
}

void CollectionViewManager::didSelectItem(CollectionView& view, const IndexPath& indexPath)
{
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const ItemRegistration* registration = itemRegistration(model);
    // The handler takes a cell by reference, so the tap is dropped when the view has no cell to
    // give for this path.
    CollectionViewCell* cell = view.cellForItem(indexPath);
    if (registration && registration->tap && cell) {
        registration->tap(*cell, model, indexPath);
    }
}

} // namespace ui
