/*
 * Edits a two-level list, sections of rows, and tells listeners what changed. A mutator first
 * checks or looks up its position, then changes sections_, and last hands a StorageUpdate to
 * announce(), so listeners read the new contents when the signal arrives. announce() emits at
 * once, or during a batch only sets a flag that performUpdates() turns into one reload. Stored
 * headers sit in headerModels_, a separate vector that may be shorter than sections_, and a
 * provider takes precedence over it.
 */
#include "Platform/Widgets/MemoryStorage.h"

#include "Platform/Widgets/StorageError.h"

#include <algorithm>
#include <unordered_set>

namespace ui {

MemoryStorage::MemoryStorage(QObject* parent)
    : QObject(parent)
{
}

// An unknown section counts as empty instead of failing; item() and moveItem() rely on this to
// reject a bad section through their row check alone.
int MemoryStorage::numberOfItems(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return 0;
    }
    return int(sections_[std::size_t(section)].size());
}

int MemoryStorage::totalNumberOfItems() const
{
    int total = 0;
    for (const auto& section : sections_) {
        total += int(section.size());
    }
    return total;
}

ViewModelPtr MemoryStorage::item(const IndexPath& indexPath) const
{
    if (indexPath.row < 0 || indexPath.row >= numberOfItems(indexPath.section)) {
        return nullptr;
    }
    return sections_[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
}

// Linear search by shared pointer, section by section; an item stored twice is reported at its
// first position.
std::optional<IndexPath> MemoryStorage::indexPath(const ViewModelPtr& item) const
{
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const auto& section = sections_[s];
        const auto found = std::find(section.begin(), section.end(), item);
        if (found != section.end()) {
            return IndexPath { int(s), int(found - section.begin()) };
        }
    }
    return std::nullopt;
}

std::vector<ViewModelPtr> MemoryStorage::items(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return {};
    }
    return sections_[std::size_t(section)];
}

IndexPath MemoryStorage::requireIndexPath(const ViewModelPtr& item) const
{
    const auto path = indexPath(item);
    if (!path) {
        throw StorageError("The item is not in the storage");
    }
    return *path;
}

// Grows the storage with empty sections and never shrinks it: with 2 sections, asking for section
// 4 adds 2, 3 and 4.
void MemoryStorage::ensureSection(int section)
{
    if (section < 0) {
        throw StorageError("A section index cannot be negative");
    }
    if (section >= numberOfSections()) {
        sections_.resize(std::size_t(section) + 1);
    }
}

void MemoryStorage::announce(StorageUpdate update)
{
    // Inside a batch the details are dropped, because positions recorded between several edits
    // would no longer fit the final contents.
    if (batchDepth_ > 0) {
        batchChanged_ = true;
        return;
    }
    emit updated(update);
}

void MemoryStorage::setItems(std::vector<ViewModelPtr> items, int section)
{
    ensureSection(section);
    sections_[std::size_t(section)] = std::move(items);
    announce({ StorageUpdate::Kind::reloadAll, {}, {} });
}

void MemoryStorage::addItem(ViewModelPtr item, int section)
{
    addItems({ std::move(item) }, section);
}

void MemoryStorage::addItems(std::vector<ViewModelPtr> items, int section)
{
    // Must be read before ensureSection(), which makes the section exist.
    const bool newSection = section >= numberOfSections();
    ensureSection(section);
    auto& rows = sections_[std::size_t(section)];
    StorageUpdate update { StorageUpdate::Kind::insertRows, {}, {} };
    for (auto& item : items) {
        // The row is the size before the push, so three items added to a section of two are
        // announced as rows 2, 3 and 4.
        update.rows.push_back(IndexPath { section, int(rows.size()) });
        rows.push_back(std::move(item));
    }
    // An insertRows update cannot tell listeners that sections appeared, so a full reload replaces
    // it.
    if (newSection) {
        update = { StorageUpdate::Kind::reloadAll, {}, {} };
    }
    announce(std::move(update));
}

void MemoryStorage::insertItem(ViewModelPtr item, const IndexPath& indexPath)
{
    const bool newSection = indexPath.section >= numberOfSections();
    ensureSection(indexPath.section);
    auto& rows = sections_[std::size_t(indexPath.section)];
    // A row equal to the size is allowed and appends.
    if (indexPath.row < 0 || indexPath.row > int(rows.size())) {
        throw StorageError("No such place for an item in the storage");
    }
    rows.insert(rows.begin() + indexPath.row, std::move(item));
    announce(newSection ? StorageUpdate { StorageUpdate::Kind::reloadAll, {}, {} }
                        : StorageUpdate { StorageUpdate::Kind::insertRows, { indexPath }, {} });
}

void MemoryStorage::removeItem(const ViewModelPtr& item)
{
    const IndexPath path = requireIndexPath(item);
    auto& rows = sections_[std::size_t(path.section)];
    rows.erase(rows.begin() + path.row);
    announce({ StorageUpdate::Kind::deleteRows, { path }, {} });
}

void MemoryStorage::removeItems(const std::vector<ViewModelPtr>& items)
{
    std::vector<IndexPath> paths;
    for (const auto& item : items) {
        // Positions are gathered while nothing has been erased yet. Items not stored are skipped,
        // and one listed twice gives a single path, so no neighbour is erased in its place.
        if (const auto path = indexPath(item); path && std::find(paths.begin(), paths.end(), *path) == paths.end()) {
            paths.push_back(*path);
        }
    }
    if (paths.empty()) {
        return;
    }
    std::sort(paths.begin(), paths.end());
    // Erasing from the back keeps the remaining paths valid: for rows 1 and 3, erasing 1 first
    // would shift the old row 3 to 2. The paths announced are therefore the positions before the
    // removal, in sorted order.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        auto& rows = sections_[std::size_t(it->section)];
        rows.erase(rows.begin() + it->row);
    }
    announce({ StorageUpdate::Kind::deleteRows, std::move(paths), {} });
}

void MemoryStorage::removeAllItems()
{
    for (auto& section : sections_) {
        section.clear();
    }
    announce({ StorageUpdate::Kind::reloadAll, {}, {} });
}

void MemoryStorage::deleteSections(const std::vector<int>& sections)
{
    std::vector<int> sorted = sections;
    std::sort(sorted.begin(), sorted.end());
    // Without this, a repeated index would also delete the section that slid into the freed place.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Highest index first, so the lower ones still name the sections the caller meant; indexes out
    // of range are passed over.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        if (*it < 0 || *it >= numberOfSections()) {
            continue;
        }
        sections_.erase(sections_.begin() + *it);
        // Headers are matched to sections by index, so the header goes with its section, if the
        // shorter vector reaches that far.
        if (*it < int(headerModels_.size())) {
            headerModels_.erase(headerModels_.begin() + *it);
        }
    }
    announce({ StorageUpdate::Kind::reloadAll, {}, {} });
}

void MemoryStorage::replaceItem(const ViewModelPtr& oldItem, ViewModelPtr newItem)
{
    const IndexPath path = requireIndexPath(oldItem);
    sections_[std::size_t(path.section)][std::size_t(path.row)] = std::move(newItem);
    announce({ StorageUpdate::Kind::reloadRows, { path }, {} });
}

void MemoryStorage::reloadItem(const ViewModelPtr& item)
{
    const IndexPath path = requireIndexPath(item);
    announce({ StorageUpdate::Kind::reloadRows, { path }, {} });
}

void MemoryStorage::reloadItem(const ViewModelPtr& item, const IndexPath& hint)
{
    // item() gives null for a hint outside the storage, so without the null test a null item would
    // match such a hint and a row that does not exist would be announced.
    const IndexPath path = item && this->item(hint) == item ? hint : requireIndexPath(item);
    announce({ StorageUpdate::Kind::reloadRows, { path }, {} });
}

void MemoryStorage::reloadItems(const std::vector<ViewModelPtr>& items)
{
    if (items.empty()) {
        return;
    }
    // Raw pointers are enough for comparing identity, as the caller's vector keeps the items alive
    // during the call. One pass with a set avoids a full search per item.
    std::unordered_set<const BaseViewModelInterface*> wanted;
    wanted.reserve(items.size());
    for (const auto& item : items) {
        wanted.insert(item.get());
    }
    std::vector<IndexPath> paths;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const auto& section = sections_[s];
        for (std::size_t row = 0; row < section.size(); ++row) {
            if (wanted.count(section[row].get()) != 0) {
                paths.push_back(IndexPath { int(s), int(row) });
            }
        }
    }
    if (!paths.empty()) {
        announce({ StorageUpdate::Kind::reloadRows, std::move(paths), {} });
    }
}

void MemoryStorage::moveItem(const IndexPath& from, const IndexPath& to)
{
    if (from.row < 0 || from.row >= numberOfItems(from.section)) {
        throw StorageError("No item to move at that place in the storage");
    }
    if (to.section < 0 || to.section >= numberOfSections()) {
        throw StorageError("No such section to move an item to");
    }
    // Rows the target will have after the move. Within a section of 3 the count stays 3, so row 2
    // is the last place; moving into another section of 3 gives 4, so row 3 appends.
    const int rowsAfter = numberOfItems(to.section) + (to.section == from.section ? 0 : 1);
    if (to.row < 0 || to.row >= rowsAfter) {
        throw StorageError("No such place to move an item to");
    }
    auto& source = sections_[std::size_t(from.section)];
    ViewModelPtr item = std::move(source[std::size_t(from.row)]);
    // The item is taken out before it is put in, which makes `to` a position in the final layout:
    // moving row 0 to row 2 of three leaves two rows, and inserting at 2 puts it last.
    source.erase(source.begin() + from.row);
    auto& target = sections_[std::size_t(to.section)];
    target.insert(target.begin() + to.row, std::move(item));
    if (from != to) {
        announce({ StorageUpdate::Kind::moveRow, { from, to }, {} });
    }
}

void MemoryStorage::announceHeaders(std::vector<int> sections)
{
    announce({ StorageUpdate::Kind::reloadHeaders, {}, std::move(sections) });
}

void MemoryStorage::setSectionHeaderModel(ViewModelPtr model, int section)
{
    const bool existed = section >= 0 && section < numberOfSections();
    ensureSection(section);
    // Only grown as far as needed; sections skipped on the way get null headers.
    if (section >= int(headerModels_.size())) {
        headerModels_.resize(std::size_t(section) + 1);
    }
    headerModels_[std::size_t(section)] = std::move(model);
    if (existed) {
        announceHeaders({ section });
    } else {
        announce({ StorageUpdate::Kind::reloadAll, {}, {} });
    }
}

void MemoryStorage::setSectionHeaderModels(std::vector<ViewModelPtr> models)
{
    const int before = numberOfSections();
    // Covers the old and the new list, so sections that lose their header are refreshed too: going
    // from 4 headers to 2 announces sections 0 to 3.
    const int changed = std::max(int(models.size()), int(headerModels_.size()));
    if (!models.empty()) {
        ensureSection(int(models.size()) - 1);
    }
    headerModels_ = std::move(models);
    if (numberOfSections() != before) {
        announce({ StorageUpdate::Kind::reloadAll, {}, {} });
        return;
    }
    std::vector<int> sections;
    for (int section = 0; section < std::min(changed, numberOfSections()); ++section) {
        sections.push_back(section);
    }
    announceHeaders(std::move(sections));
}

// Any header may differ under the new provider, so the whole range of sections is announced. An
// empty provider brings the stored models back, as they are kept meanwhile.
void MemoryStorage::setHeaderModelProvider(HeaderModelProvider provider)
{
    headerProvider_ = std::move(provider);
    std::vector<int> sections;
    for (int section = 0; section < numberOfSections(); ++section) {
        sections.push_back(section);
    }
    announceHeaders(std::move(sections));
}

ViewModelPtr MemoryStorage::headerModel(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return nullptr;
    }
    if (headerProvider_) {
        return headerProvider_(section);
    }
    return section < int(headerModels_.size()) ? headerModels_[std::size_t(section)] : nullptr;
}

// Calls may nest: the depth counter lets only the outermost one emit, and only if something was
// announced in between.
void MemoryStorage::performUpdates(const std::function<void()>& changes)
{
    ++batchDepth_;
    try {
        changes();
    } catch (...) {
        --batchDepth_;
        batchChanged_ = false;
        // There is no rollback: edits made before the exception stay, so listeners are told to
        // reload before it travels on.
        emit updated({ StorageUpdate::Kind::reloadAll, {}, {} });
        throw;
    }
    --batchDepth_;
    if (batchDepth_ == 0 && batchChanged_) {
        // Depth and flag are reset before emitting, so a listener that edits the storage in
        // response starts from a clean state and its own changes are announced.
        batchChanged_ = false;
        emit updated({ StorageUpdate::Kind::reloadAll, {}, {} });
    }
}

} // namespace ui
