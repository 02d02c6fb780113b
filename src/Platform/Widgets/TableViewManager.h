#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/ModelTransfer.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewCell.h"
#include "Platform/Widgets/TableViewDataSource.h"
#include "Platform/Widgets/TableViewDelegate.h"
#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ui {

// Drives a TableView from a MemoryStorage: the table's rows are the storage's items, and the
// cell class, row height and tap handler of each row are registered by the dynamic type of its
// view model; section headers likewise by the type of the section's header model. The manager
// follows the storage's updates (rows inserted, deleted, reloaded or moved; headers bound again;
// everything reloaded).
// (A QObject without signals of its own: the storage's updates reach it through a connection
// that ends with it.)
class TableViewManager : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    // The table is not owned. The manager becomes its data source and delegate, and lets go of
    // the table when it is destroyed first.
    explicit TableViewManager(TableView* table, QObject* parent = nullptr);
    ~TableViewManager() override;

    TableView* tableView() const { return table_; }

    // Starts managing the table with this storage (the table is reloaded).
    void setStorage(std::shared_ptr<MemoryStorage> storage);
    MemoryStorage* storage() const { return storage_.get(); }

    template<typename Cell, typename Model>
    requires std::derived_from<Cell, TableViewCell> && ModelTransfer<Cell, Model>
    void registerCell()
    {
        const QString identifier = QString::fromLatin1(typeid(Cell).name());
        if (table_) {
            table_->registerCell(identifier, [] { return new Cell(); });
        }
        RowRegistration& row = rows_[std::type_index(typeid(Model))];
        row.reuseIdentifier = identifier;
        row.bind = [](TableViewCell& cell, const ViewModelPtr& model) {
            static_cast<Cell&>(cell).update(std::static_pointer_cast<Model>(model));
        };
    }

    template<typename Model>
    void setRowHeight(qreal height)
    {
        RowRegistration& row = rows_[std::type_index(typeid(Model))];
        row.height = HeightKind::fixed;
        row.fixedHeight = height;
    }

    // The height read from a spare cell of the class bound to the row's view model.
    template<typename Model, typename Cell>
    requires std::derived_from<Cell, TableViewCell> && ModelTransfer<Cell, Model>
    void setMeasuredRowHeight(std::function<qreal(Cell&)> read)
    {
        RowRegistration& row = rows_[std::type_index(typeid(Model))];
        row.height = HeightKind::measured;
        auto spare = std::make_shared<std::unique_ptr<Cell>>();
        row.measure = [this, spare, read = std::move(read)](const ViewModelPtr& model) {
            if (!*spare) {
                *spare = std::make_unique<Cell>();
            }
            Cell& cell = **spare;
            if (table_) {
                cell.resize(table_->viewport()->width(), cell.height());
            }
            cell.update(std::static_pointer_cast<Model>(model));
            return read(cell);
        };
    }

    // The bound cell measures itself for the table's width (its content layout decides).
    template<typename Model>
    void setAutomaticRowHeight()
    {
        rows_[std::type_index(typeid(Model))].height = HeightKind::automatic;
    }

    template<typename Cell, typename Model>
    void setTapHandler(std::function<void(Cell&, const std::shared_ptr<Model>&, const IndexPath&)> handler)
    {
        rows_[std::type_index(typeid(Model))].tap =
            [handler = std::move(handler)](TableViewCell& cell, const ViewModelPtr& model, const IndexPath& path) {
                if (auto* typed = dynamic_cast<Cell*>(&cell)) {
                    handler(*typed, std::static_pointer_cast<Model>(model), path);
                }
            };
    }

    template<typename View, typename Model>
    requires std::derived_from<View, TableViewHeaderFooterView> && ModelTransfer<View, Model>
    void registerHeader()
    {
        const QString identifier = QString::fromLatin1(typeid(View).name());
        if (table_) {
            table_->registerHeaderFooter(identifier, [] { return new View(); });
        }
        HeaderRegistration& header = headers_[std::type_index(typeid(Model))];
        header.reuseIdentifier = identifier;
        header.bind = [](TableViewHeaderFooterView& view, const ViewModelPtr& model) {
            static_cast<View&>(view).update(std::static_pointer_cast<Model>(model));
        };
    }

    template<typename Model>
    void setHeaderHeight(qreal height)
    {
        headers_[std::type_index(typeid(Model))].height = [height](const ViewModelPtr&) { return height; };
    }

    template<typename Model>
    void setHeaderHeight(std::function<qreal(const std::shared_ptr<Model>&)> height)
    {
        headers_[std::type_index(typeid(Model))].height = [height = std::move(height)](const ViewModelPtr& model) {
            return height(std::static_pointer_cast<Model>(model));
        };
    }

    // Pass-through of the table's scroll and will-display events, which the manager receives.
    void setScrollHandler(std::function<void(TableView&)> handler) { scrollHandler_ = std::move(handler); }
    void setWillDisplayHandler(std::function<void(TableViewCell&, const IndexPath&)> handler)
    {
        willDisplayHandler_ = std::move(handler);
    }

    // TableViewDataSource
    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell* cellForRow(TableView& table, const IndexPath& indexPath) override;
    // The row's view model.
    std::shared_ptr<const void> rowIdentity(TableView& table, const IndexPath& indexPath) override;

    // TableViewDelegate
    qreal heightForRow(TableView& table, const IndexPath& indexPath) override;
    qreal estimatedHeightForRow(TableView& table, const IndexPath& indexPath) override;
    qreal heightForHeader(TableView& table, int section) override;
    TableViewHeaderFooterView* viewForHeader(TableView& table, int section) override;
    void didSelectRow(TableView& table, const IndexPath& indexPath) override;
    void willDisplayCell(TableView& table, TableViewCell& cell, const IndexPath& indexPath) override;
    void didScroll(TableView& table) override;

private:
    enum class HeightKind { table, fixed, measured, automatic };

    struct RowRegistration {
        QString reuseIdentifier;
        std::function<void(TableViewCell&, const ViewModelPtr&)> bind;
        HeightKind height = HeightKind::table;
        qreal fixedHeight = 0;
        std::function<qreal(const ViewModelPtr&)> measure;
        std::function<void(TableViewCell&, const ViewModelPtr&, const IndexPath&)> tap;
    };

    struct HeaderRegistration {
        QString reuseIdentifier;
        std::function<void(TableViewHeaderFooterView&, const ViewModelPtr&)> bind;
        std::function<qreal(const ViewModelPtr&)> height;
    };

    const RowRegistration* rowRegistration(const ViewModelPtr& model) const;
    void applyUpdate(const StorageUpdate& update);

    QPointer<TableView> table_;
    std::shared_ptr<MemoryStorage> storage_;
    QMetaObject::Connection storageConnection_;
    std::unordered_map<std::type_index, RowRegistration> rows_;
    std::unordered_map<std::type_index, HeaderRegistration> headers_;
    std::function<void(TableView&)> scrollHandler_;
    std::function<void(TableViewCell&, const IndexPath&)> willDisplayHandler_;
};

} // namespace ui
