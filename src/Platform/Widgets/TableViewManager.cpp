/*
 * Answers a table's questions about rows, heights and headers from a storage, and turns the
 * storage's update signals into calls on the table. Each answer follows the same path: fetch the
 * view model, look up the registration for its type, then use the stored functions. The table, the
 * storage and a registration may each be absent, and the answers then fall back to zero, null or
 * the table's own heights. setStorage() is what attaches the manager to the table; constructing it
 * alone does not.
 */
#include "Platform/Widgets/TableViewManager.h"

#include <QDebug>

namespace ui {

TableViewManager::TableViewManager(TableView* table, QObject* parent)
    : QObject(parent)
    , table_(table)
{
}

TableViewManager::~TableViewManager()
{
    // The guarded pointer is null if the table went first. The comparisons leave alone a data
    // source or delegate that somebody else has set since.
    if (table_) {
        if (table_->dataSource() == this) {
            table_->setDataSource(nullptr);
        }
        if (table_->delegate() == this) {
            table_->setDelegate(nullptr);
        }
    }
}

void TableViewManager::setStorage(std::shared_ptr<MemoryStorage> storage)
{
    // Dropped before the storage is replaced: an old storage that others keep alive would
    // otherwise go on changing the table.
    QObject::disconnect(storageConnection_);
    storage_ = std::move(storage);
    if (storage_) {
        storageConnection_ = connect(storage_.get(), &MemoryStorage::updated, this,
                                     [this](const StorageUpdate& update) { applyUpdate(update); });
    }
    if (table_) {
        table_->setDataSource(this);
        table_->setDelegate(this);
        table_->reloadData();
    }
}

void TableViewManager::applyUpdate(const StorageUpdate& update)
{
    if (!table_) {
        return;
    }
    switch (update.kind) {
    case StorageUpdate::Kind::reloadAll: table_->reloadData(); break;
    case StorageUpdate::Kind::insertRows: table_->insertRows(update.rows); break;
    case StorageUpdate::Kind::deleteRows: table_->deleteRows(update.rows); break;
    case StorageUpdate::Kind::reloadRows: table_->reloadRows(update.rows); break;
    // A move carries two index paths, in the order in which moveRow() takes them.
    case StorageUpdate::Kind::moveRow: table_->moveRow(update.rows.at(0), update.rows.at(1)); break;
    case StorageUpdate::Kind::reloadHeaders: table_->reloadSectionHeaders(update.sections); break;
    }
}

const TableViewManager::RowRegistration* TableViewManager::rowRegistration(const ViewModelPtr& model) const
{
    if (!model) {
        return nullptr;
    }
    // The lookup matches the object's exact dynamic type, so a model derived from a registered
    // type is not found.
    const auto& object = *model;
    const auto found = rows_.find(std::type_index(typeid(object)));
    // The map's elements stay in place when others are added, so the pointer survives later
    // registrations.
    return found == rows_.end() ? nullptr : &found->second;
}

int TableViewManager::numberOfSections(TableView&)
{
    return storage_ ? storage_->numberOfSections() : 0;
}

int TableViewManager::numberOfRows(TableView&, int section)
{
    return storage_ ? storage_->numberOfItems(section) : 0;
}

TableViewCell* TableViewManager::cellForRow(TableView& table, const IndexPath& indexPath)
{
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const RowRegistration* registration = rowRegistration(model);
    // A registration can exist without a bind function, because setting a height or a tap handler
    // also creates the entry.
    if (!registration || !registration->bind) {
        // A row whose view model has no cell class shows empty rather than failing the table.
        qWarning("TableViewManager: no cell registered for the view model of row %d in section %d", indexPath.row,
                 indexPath.section);
        return nullptr;
    }
    TableViewCell* cell = table.dequeueReusableCell(registration->reuseIdentifier);
    if (cell) {
        registration->bind(*cell, model);
    }
    return cell;
}

std::shared_ptr<const void> TableViewManager::rowIdentity(TableView&, const IndexPath& indexPath)
{
    // Handing out the model itself makes a row keep its identity across moves for as long as the
    // storage holds the same object there.
    return storage_ ? storage_->item(indexPath) : nullptr;
}

qreal TableViewManager::heightForRow(TableView& table, const IndexPath& indexPath)
{
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const RowRegistration* registration = rowRegistration(model);
    if (!registration) {
        return table.rowHeight();
    }
    switch (registration->height) {
    case HeightKind::fixed: return registration->fixedHeight;
    // Each call binds the spare cell anew, so this costs far more than a fixed height.
    case HeightKind::measured: return registration->measure(model);
    case HeightKind::automatic: return TableView::automaticDimension;
    case HeightKind::table: break;
    }
    return table.rowHeight();
}

qreal TableViewManager::estimatedHeightForRow(TableView& table, const IndexPath& indexPath)
{
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const RowRegistration* registration = rowRegistration(model);
    if (registration && registration->height == HeightKind::fixed) {
        return registration->fixedHeight;
    }
    // Measured and automatic rows are not worked out here, since that would bind a cell for rows
    // that have yet to show.
    if (registration && registration->height != HeightKind::table) {
        return table.estimatedRowHeight();
    }
    return table.rowHeight() >= 0 ? table.rowHeight() : table.estimatedRowHeight();
}

qreal TableViewManager::heightForHeader(TableView&, int section)
{
    const ViewModelPtr model = storage_ ? storage_->headerModel(section) : nullptr;
    if (!model) {
        return 0;
    }
    const auto& object = *model;
    const auto found = headers_.find(std::type_index(typeid(object)));
    // Registering a header class sets no height: without a setHeaderHeight() call for the same
    // model type the header gets height 0.
    if (found == headers_.end() || !found->second.height) {
        return 0;
    }
    return found->second.height(model);
}

TableViewHeaderFooterView* TableViewManager::viewForHeader(TableView& table, int section)
{
    const ViewModelPtr model = storage_ ? storage_->headerModel(section) : nullptr;
    if (!model) {
        return nullptr;
    }
    const auto& object = *model;
    const auto found = headers_.find(std::type_index(typeid(object)));
    if (found == headers_.end() || !found->second.bind) {
        return nullptr;
    }
    TableViewHeaderFooterView* view = table.dequeueReusableHeaderFooter(found->second.reuseIdentifier);
    if (view) {
        found->second.bind(*view, model);
    }
    return view;
}

void TableViewManager::didSelectRow(TableView& table, const IndexPath& indexPath)
{
    // The local pointer keeps the model alive through the handler, even if the handler removes the
    // row from the storage.
    const ViewModelPtr model = storage_ ? storage_->item(indexPath) : nullptr;
    const RowRegistration* registration = rowRegistration(model);
    TableViewCell* cell = table.cellForRow(indexPath);
    if (registration && registration->tap && cell) {
        registration->tap(*cell, model, indexPath);
    }
}

void TableViewManager::willDisplayCell(TableView&, TableViewCell& cell, const IndexPath& indexPath)
{
    if (willDisplayHandler_) {
        willDisplayHandler_(cell, indexPath);
    }
}

void TableViewManager::didScroll(TableView& table)
{
    if (scrollHandler_) {
        scrollHandler_(table);
    }
}

} // namespace ui
