#include "Platform/Widgets/TableViewManager.h"

#include <QDebug>

namespace ui {

TableViewManager::TableViewManager(TableView *table, QObject *parent) : QObject(parent), m_table(table) {}

TableViewManager::~TableViewManager()
{
    if (m_table) {
        if (m_table->dataSource() == this) {
            m_table->setDataSource(nullptr);
        }
        if (m_table->delegate() == this) {
            m_table->setDelegate(nullptr);
        }
    }
}

void TableViewManager::setStorage(std::shared_ptr<MemoryStorage> storage)
{
    QObject::disconnect(m_storageConnection);
    m_storage = std::move(storage);
    if (m_storage) {
        m_storageConnection = connect(m_storage.get(), &MemoryStorage::updated, this,
                                      [this](const StorageUpdate &update) { applyUpdate(update); });
    }
    if (m_table) {
        m_table->setDataSource(this);
        m_table->setDelegate(this);
        m_table->reloadData();
    }
}

void TableViewManager::applyUpdate(const StorageUpdate &update)
{
    if (!m_table) {
        return;
    }
    switch (update.kind) {
    case StorageUpdate::Kind::reloadAll:
        m_table->reloadData();
        break;
    case StorageUpdate::Kind::insertRows:
        m_table->insertRows(update.rows);
        break;
    case StorageUpdate::Kind::deleteRows:
        m_table->deleteRows(update.rows);
        break;
    case StorageUpdate::Kind::reloadRows:
        m_table->reloadRows(update.rows);
        break;
    }
}

const TableViewManager::RowRegistration *TableViewManager::rowRegistration(const ViewModelPtr &model) const
{
    if (!model) {
        return nullptr;
    }
    const auto &object = *model;
    const auto found = m_rows.find(std::type_index(typeid(object)));
    return found == m_rows.end() ? nullptr : &found->second;
}

int TableViewManager::numberOfSections(TableView &)
{
    return m_storage ? m_storage->numberOfSections() : 0;
}

int TableViewManager::numberOfRows(TableView &, int section)
{
    return m_storage ? m_storage->numberOfItems(section) : 0;
}

TableViewCell *TableViewManager::cellForRow(TableView &table, const IndexPath &indexPath)
{
    const ViewModelPtr model = m_storage ? m_storage->item(indexPath) : nullptr;
    const RowRegistration *registration = rowRegistration(model);
    if (!registration || !registration->bind) {
        // A row whose view model has no cell class shows empty rather than failing the table.
        qWarning("TableViewManager: no cell registered for the view model of row %d in section %d",
                 indexPath.row, indexPath.section);
        return nullptr;
    }
    TableViewCell *cell = table.dequeueReusableCell(registration->reuseIdentifier);
    if (cell) {
        registration->bind(*cell, model);
    }
    return cell;
}

qreal TableViewManager::heightForRow(TableView &table, const IndexPath &indexPath)
{
    const ViewModelPtr model = m_storage ? m_storage->item(indexPath) : nullptr;
    const RowRegistration *registration = rowRegistration(model);
    if (!registration) {
        return table.rowHeight();
    }
    switch (registration->height) {
    case HeightKind::fixed:
        return registration->fixedHeight;
    case HeightKind::measured:
        return registration->measure(model);
    case HeightKind::automatic:
        return TableView::automaticDimension;
    case HeightKind::table:
        break;
    }
    return table.rowHeight();
}

qreal TableViewManager::estimatedHeightForRow(TableView &table, const IndexPath &indexPath)
{
    const ViewModelPtr model = m_storage ? m_storage->item(indexPath) : nullptr;
    const RowRegistration *registration = rowRegistration(model);
    if (registration && registration->height == HeightKind::fixed) {
        return registration->fixedHeight;
    }
    if (registration && registration->height != HeightKind::table) {
        return table.estimatedRowHeight();
    }
    return table.rowHeight() >= 0 ? table.rowHeight() : table.estimatedRowHeight();
}

qreal TableViewManager::heightForHeader(TableView &, int section)
{
    const ViewModelPtr model = m_storage ? m_storage->headerModel(section) : nullptr;
    if (!model) {
        return 0;
    }
    const auto &object = *model;
    const auto found = m_headers.find(std::type_index(typeid(object)));
    if (found == m_headers.end() || !found->second.height) {
        return 0;
    }
    return found->second.height(model);
}

TableViewHeaderFooterView *TableViewManager::viewForHeader(TableView &table, int section)
{
    const ViewModelPtr model = m_storage ? m_storage->headerModel(section) : nullptr;
    if (!model) {
        return nullptr;
    }
    const auto &object = *model;
    const auto found = m_headers.find(std::type_index(typeid(object)));
    if (found == m_headers.end() || !found->second.bind) {
        return nullptr;
    }
    TableViewHeaderFooterView *view = table.dequeueReusableHeaderFooter(found->second.reuseIdentifier);
    if (view) {
        found->second.bind(*view, model);
    }
    return view;
}

void TableViewManager::didSelectRow(TableView &table, const IndexPath &indexPath)
{
    const ViewModelPtr model = m_storage ? m_storage->item(indexPath) : nullptr;
    const RowRegistration *registration = rowRegistration(model);
    TableViewCell *cell = table.cellForRow(indexPath);
    if (registration && registration->tap && cell) {
        registration->tap(*cell, model, indexPath);
    }
}

void TableViewManager::willDisplayCell(TableView &, TableViewCell &cell, const IndexPath &indexPath)
{
    if (m_willDisplayHandler) {
        m_willDisplayHandler(cell, indexPath);
    }
}

void TableViewManager::didScroll(TableView &table)
{
    if (m_scrollHandler) {
        m_scrollHandler(table);
    }
}

} // namespace ui
