/*
 * Turns loaded products into table rows in a shared storage and keeps them current as prices
 * arrive or products go. A refill builds the rows, notes which sections are filled, swaps the
 * storage's content and then indexes the rows by numeric identifier. Price batches go through that
 * index, while a removal scans the storage and indexes it anew. Rows report their buttons to this
 * object, which passes them to its delegate if that still exists.
 */
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSource.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistSection.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCellViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/StorageError.h"

#include <array>
#include <cstdio>
#include <numeric>
#include <unordered_set>

namespace {

using Type = WatchlistCellViewModel::ProductCellViewModelType;

// Makes one row per record through the given factory, in the records' order. Each row points back
// to the data source weakly, so rows in the storage don't keep it alive.
template<typename Record>
void appendRows(std::vector<ui::ViewModelPtr>& section, const std::vector<Record>& records, Type (*make)(Record),
                const std::weak_ptr<ProductCellViewModelDelegate>& delegate)
{
    section.reserve(records.size());
    for (const Record& record : records) {
        auto row = std::make_shared<WatchlistCellViewModel>(make(record));
        row->delegate = delegate;
        section.push_back(std::move(row));
    }
}

} // namespace

WatchlistDataSource::WatchlistDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
    , filledSections_(kWatchlistSectionCount, false)
{
}

WatchlistDataSource::~WatchlistDataSource() = default;

bool WatchlistDataSource::isEmpty() const
{
    return storage_->totalNumberOfItems() == 0;
}

void WatchlistDataSource::update(const WatchlistItems& items)
{
    const std::weak_ptr<ProductCellViewModelDelegate> self = weak_from_this();
    std::array<std::vector<ui::ViewModelPtr>, kWatchlistSectionCount> rows;
    auto section = [&rows](WatchlistSection s) -> std::vector<ui::ViewModelPtr>& { return rows[std::size_t(s)]; };
    appendRows(section(WatchlistSection::underlying), items.underlyings, &Type::underlying, self);
    appendRows(section(WatchlistSection::etf), items.etf, &Type::etf, self);
    appendRows(section(WatchlistSection::mf), items.mf, &Type::mf, self);
    appendRows(section(WatchlistSection::warrant), items.warrants, &Type::warrant, self);
    appendRows(section(WatchlistSection::miniFuture), items.miniFutures, &Type::miniFuture, self);
    appendRows(section(WatchlistSection::index), items.indices, &Type::index, self);
    appendRows(section(WatchlistSection::currencyPair), items.currencyPairs, &Type::currencyPair, self);
    appendRows(section(WatchlistSection::preciousMetal), items.preciousMetals, &Type::preciousMetal, self);
    appendRows(section(WatchlistSection::crypto), items.cryptos, &Type::crypto, self);
    for (std::size_t s = 0; s < rows.size(); ++s) {
        // Noted before the vectors are moved into the storage and before the header provider can
        // ask about them.
        filledSections_[s] = !rows[s].empty();
    }

    storage_->performUpdates([&] {
        // The old rows and sections go first, so nothing of the last refill stays. With only etf
        // and crypto filled, setItems then runs for sections 1 and 8 alone.
        storage_->removeAllItems();
        std::vector<int> sections(std::size_t(storage_->numberOfSections()));
        std::iota(sections.begin(), sections.end(), 0);
        storage_->deleteSections(sections);
        for (std::size_t s = 0; s < rows.size(); ++s) {
            if (!rows[s].empty()) {
                storage_->setItems(std::move(rows[s]), int(s));
            }
        }
        // The data source owns the storage, so a strong capture in the provider would form a cycle
        // that keeps both alive.
        std::weak_ptr<WatchlistDataSource> weakSelf = weak_from_this();
        storage_->setHeaderModelProvider([weakSelf](int s) -> ui::ViewModelPtr {
            const auto dataSource = weakSelf.lock();
            return dataSource ? dataSource->headerViewModel(s) : nullptr;
        });
    });
    // Until this runs the index holds the previous rows, and a price batch would change rows that
    // have left the table.
    rebuildIndex();

    if (auto delegate = delegate_.lock()) {
        delegate->reloadData();
    }
}

// The flags date from the last update; removeRow leaves them alone, so a section emptied by
// removals still gets a header here.
std::shared_ptr<WatchlistHeaderViewModel> WatchlistDataSource::headerViewModel(int section) const
{
    if (section < 0 || section >= kWatchlistSectionCount || !filledSections_[std::size_t(section)]) {
        return nullptr;
    }
    return std::make_shared<WatchlistHeaderViewModel>(WatchlistHeaderViewModel::texts(WatchlistSection(section)));
}

// Reads the rows back from the storage, so the index follows what the table holds. Rows with the
// same identifier share one entry, in section order.
void WatchlistDataSource::rebuildIndex()
{
    rowsById_.clear();
    for (int s = 0; s < std::min(storage_->numberOfSections(), kWatchlistSectionCount); ++s) {
        for (const ui::ViewModelPtr& item : storage_->items(s)) {
            auto row = std::dynamic_pointer_cast<WatchlistCellViewModel>(item);
            if (!row) {
                continue;
            }
            const QString id = row->id();
            bool ok = false;
            const qint64 number = id.toLongLong(&ok);
            // Only the exact decimal text of an update's identifier matches ("007" never does).
            if (ok && QString::number(number) == id) {
                rowsById_[number].push_back(std::move(row));
            }
        }
    }
}

// If a batch carries product 12 twice and 12 has two rows, update runs four times, but each row
// enters the touched list once. Updates for products without a row are passed over.
void WatchlistDataSource::applyUpdates(const std::vector<ProductUpdateModel>& updates)
{
    std::vector<ui::ViewModelPtr> touched;
    std::unordered_set<const WatchlistCellViewModel*> seen;
    for (const ProductUpdateModel& update : updates) {
        const auto found = rowsById_.find(update.id);
        if (found == rowsById_.end()) {
            continue;
        }
        for (const auto& row : found->second) {
            row->update(update);
            if (seen.insert(row.get()).second) {
                touched.push_back(row);
            }
        }
    }
    storage_->reloadItems(touched);
    if (auto delegate = delegate_.lock()) {
        delegate->reloadData();
    }
}

// Compares identifiers as text across the sections instead of using rowsById_, which lacks the
// rows whose identifier is not a plain decimal number.
void WatchlistDataSource::removeRow(const QString& id)
{
    for (int s = 0; s < std::min(storage_->numberOfSections(), kWatchlistSectionCount); ++s) {
        for (const ui::ViewModelPtr& item : storage_->items(s)) {
            const auto row = std::dynamic_pointer_cast<WatchlistCellViewModel>(item);
            if (!row || row->id() != id) {
                continue;
            }
            try {
                storage_->removeItem(item);
            } catch (const ui::StorageError& error) {
                std::fprintf(stdout, "ERROR: %s\n", error.what());
                std::fflush(stdout);
            }
        }
    }
    // Without this the index would keep the removed rows alive and go on applying prices to them.
    rebuildIndex();
}

void WatchlistDataSource::deleteSelected(const QString& id)
{
    if (auto delegate = delegate_.lock()) {
        delegate->confirmDeletion(id);
    }
}

void WatchlistDataSource::alertSelected(const QString& id)
{
    if (auto delegate = delegate_.lock()) {
        delegate->openSetAlert(id);
    }
}
