#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"
#include "Platform/Widgets/IndexPath.h"
#include "Platform/Widgets/StorageUpdate.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// Ordered sections of view models held in memory, with a header model per section. Items are
// told apart by identity (the same shared pointer). Every change is announced through
// `updated`; inside performUpdates() the changes are gathered into one full reload.
// Operations that name an item or section that is not there throw StorageError.
class MemoryStorage : public QObject
{
    Q_OBJECT

public:
    using HeaderModelProvider = std::function<ViewModelPtr(int section)>;

    explicit MemoryStorage(QObject* parent = nullptr);

    int numberOfSections() const { return int(sections_.size()); }
    int numberOfItems(int section) const;
    int totalNumberOfItems() const;
    // Null outside the storage.
    ViewModelPtr item(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPath(const ViewModelPtr& item) const;
    std::vector<ViewModelPtr> items(int section) const;

    // Sections up to the one named are created as needed.
    void setItems(std::vector<ViewModelPtr> items, int section = 0);
    void addItem(ViewModelPtr item, int section = 0);
    void addItems(std::vector<ViewModelPtr> items, int section = 0);
    void insertItem(ViewModelPtr item, const IndexPath& indexPath);
    void removeItem(const ViewModelPtr& item);
    void removeItems(const std::vector<ViewModelPtr>& items);
    // Empties every section; the sections stay.
    void removeAllItems();
    void deleteSections(const std::vector<int>& sections);
    void replaceItem(const ViewModelPtr& oldItem, ViewModelPtr newItem);
    // The list binds the item's row again (its view model changed in place).
    void reloadItem(const ViewModelPtr& item);
    // The same, looking first at `hint` (where the caller last saw the item): no search while
    // the hint is right.
    void reloadItem(const ViewModelPtr& item, const IndexPath& hint);
    // The same for several items in one update, found in one pass over the storage; items not in
    // it are skipped.
    void reloadItems(const std::vector<ViewModelPtr>& items);
    // Takes the item at `from` out and puts it back so that it ends up at `to` (a row of the
    // sections as they are after the move). Both sections must exist.
    void moveItem(const IndexPath& from, const IndexPath& to);

    // Header models: either stored per section or, when a provider is set, built by it each
    // time they are asked for. A change on sections that exist is announced as a header update
    // (rows untouched); one that creates sections as a full reload.
    void setSectionHeaderModel(ViewModelPtr model, int section);
    void setSectionHeaderModels(std::vector<ViewModelPtr> models);
    void setHeaderModelProvider(HeaderModelProvider provider);
    ViewModelPtr headerModel(int section) const;

    // Runs the changes and announces them as one full reload at the end.
    void performUpdates(const std::function<void()>& changes);

signals:
    void updated(const ui::StorageUpdate& update);

private:
    void ensureSection(int section);
    void announce(StorageUpdate update);
    void announceHeaders(std::vector<int> sections);
    IndexPath requireIndexPath(const ViewModelPtr& item) const;

    std::vector<std::vector<ViewModelPtr>> sections_;
    std::vector<ViewModelPtr> headerModels_;
    HeaderModelProvider headerProvider_;
    int batchDepth_ = 0;
    bool batchChanged_ = false;
};

} // namespace ui
