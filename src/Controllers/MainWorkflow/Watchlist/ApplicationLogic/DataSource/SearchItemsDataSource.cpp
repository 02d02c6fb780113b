/*
 * Turns one search result into table rows, one section per product kind, and replaces the
 * storage's whole content with them. update() first builds all rows outside the storage, then
 * swaps them in within a single batch, and finally tells the delegate. Nothing of an earlier
 * search is merged or kept.
 */
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistSection.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCellViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <array>
#include <numeric>
#include <vector>

namespace {

using Kind = SearchItemsCellViewModel::ProductCellViewModelType::Kind;

// Ties a result list to its section and row kind. The pointer refers into the caller's items, so
// it is valid only during update().
struct SectionList {
    WatchlistSection section;
    Kind kind;
    const std::vector<ProductListItemDomainModel>* products;
};

} // namespace

SearchItemsDataSource::SearchItemsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

bool SearchItemsDataSource::isEmpty() const
{
    return storage_->totalNumberOfItems() == 0;
}

void SearchItemsDataSource::update(const WatchlistSearchItems& items, const QString& searchedText)
{
    // The entries' order is free, since each names its own section, but their number must match
    // kWatchlistSectionCount: a missing entry would be zero-filled, and its null products pointer
    // is dereferenced below.
    const std::array<SectionList, kWatchlistSectionCount> lists { {
        { WatchlistSection::underlying, Kind::underlying, &items.underlyings },
        { WatchlistSection::etf, Kind::etf, &items.etf },
        { WatchlistSection::mf, Kind::mf, &items.mf },
        { WatchlistSection::warrant, Kind::warrant, &items.warrants },
        { WatchlistSection::miniFuture, Kind::miniFuture, &items.miniFutures },
        { WatchlistSection::index, Kind::index, &items.indices },
        { WatchlistSection::currencyPair, Kind::currencyPair, &items.currencyPairs },
        { WatchlistSection::preciousMetal, Kind::preciousMetal, &items.preciousMetals },
        { WatchlistSection::crypto, Kind::crypto, &items.cryptos },
    } };
    std::array<std::vector<ui::ViewModelPtr>, kWatchlistSectionCount> rows;
    bool anyRow = false;
    for (const SectionList& list : lists) {
        // The section's enum value is used as an index, so the values must run from 0 to
        // kWatchlistSectionCount - 1.
        std::vector<ui::ViewModelPtr>& section = rows[std::size_t(list.section)];
        section.reserve(list.products->size());
        for (const ProductListItemDomainModel& product : *list.products) {
            auto row = std::make_shared<SearchItemsCellViewModel>(
                SearchItemsCellViewModel::ProductCellViewModelType { list.kind, product });
            row->searchedText = searchedText;
            section.push_back(std::move(row));
        }
        anyRow = anyRow || !section.empty();
    }

    // Clearing and refilling form one batch, so the table does not have to show the empty state in
    // between.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        // Lists every existing section index, for example 0, 1, 2 for three sections, because
        // removing the items alone would leave the empty sections behind.
        std::vector<int> sections(std::size_t(storage_->numberOfSections()));
        std::iota(sections.begin(), sections.end(), 0);
        storage_->deleteSections(sections);
        // Without a hit the storage stays without sections, and isEmpty() reports true.
        if (!anyRow) {
            return;
        }
        // Only a section with rows has a header: an empty one takes no height.
        std::weak_ptr<ui::MemoryStorage> weakStorage = storage_;
        // The storage keeps this provider, so capturing the storage strongly would make it own
        // itself and never be freed.
        storage_->setHeaderModelProvider([weakStorage](int section) -> ui::ViewModelPtr {
            auto storage = weakStorage.lock();
            if (!storage || storage->numberOfItems(section) == 0) {
                return nullptr;
            }
            return std::make_shared<SearchItemsHeaderViewModel>(SearchItemsHeaderViewModel::searchResultsTitle());
        });
        // Sections keep their fixed index instead of closing up: with hits only among the ETFs,
        // their rows still go to the ETF section, and empty sections before it get no header.
        for (std::size_t section = 0; section < rows.size(); ++section) {
            if (!rows[section].empty()) {
                storage_->setItems(std::move(rows[section]), int(section));
            }
        }
    });

    // Told after the batch, so the delegate sees the new content, for instance when it asks
    // isEmpty(). It is also told when nothing was found, and shows the results before reloading
    // the table.
    if (auto delegate = delegate_.lock()) {
        delegate->displaySearchResults(*this);
        delegate->reloadData();
    }
}
