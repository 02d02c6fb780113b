// Index rows of a list against the local service: the demo indices loaded by the content service,
// shown in a real table, and kept current by a real sockets facade, as a markets list does.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Network/Indices/IndicesTransportService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentServiceImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/View/IndexCellContainerView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"

#include <QHash>

#include <algorithm>

namespace {

// The kit's index row, counting how often each index is bound.
class CountingIndexCell : public IndexTableCell
{
public:
    // The table makes its cells itself from the registered type, so the test has no cell to ask
    // and the counts are shared by the whole class. They outlive a table and must be cleared
    // before a new count.
    static QHash<QString, int>& binds()
    {
        static QHash<QString, int> counts;
        return counts;
    }
    void update(const std::shared_ptr<IndexCellViewModel>& viewModel)
    {
        ++binds()[viewModel->item.model.id];
        IndexTableCell::update(viewModel);
    }
};

class IndexRowsLiveTest : public ContentServiceTest
{
protected:
    void TearDown() override
    {
        // The keychain is shared by the whole process, so the key stored by the test is taken out
        // again before later tests run.
        Keychain::shared().remove(QString::fromLatin1(SocketsManager::kServerKeyItem));
        ContentServiceTest::TearDown();
    }
};

TEST_F(IndexRowsLiveTest, AMovedIndexRebindsItsRowOnly)
{
    signIn();
    IndicesContentServiceImpl indices(std::make_shared<IndicesTransportService>(), mapper());
    const StreamEvent<std::vector<IndexDomainModel>> loaded = awaitEvent(indices.loadExternalIndices());
    ASSERT_TRUE(loaded.value) << "no indices";
    // One index moves and at least one other must stay put, or the check on the untouched rows
    // would check nothing.
    ASSERT_GE(loaded.value->size(), 2u);

    // The list's colour manager spans the loaded changes.
    double lowest = 0;
    // Both ends start at 0, so the range includes zero even when the loaded changes share a sign:
    // 0.01 and 0.03 give 0 to 0.03.
    double highest = 0;
    for (const IndexDomainModel& index : *loaded.value) {
        lowest = std::min(lowest, index.priceChangePct);
        highest = std::max(highest, index.priceChangePct);
    }
    const auto manager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(lowest, highest));
    auto storage = std::make_shared<ui::MemoryStorage>();
    // Records carry their identifier as text and updates as a number, so the rows are keyed by the
    // number to look up an update directly.
    QHash<qint64, std::shared_ptr<IndexCellViewModel>> rowOfId;
    QStringList ids;
    for (const IndexDomainModel& index : *loaded.value) {
        auto viewModel = std::make_shared<IndexCellViewModel>(ColorManagedItem<IndexDomainModel> { index, manager });
        rowOfId.insert(index.id.toLongLong(), viewModel);
        ids.append(index.id);
        storage->addItem(viewModel);
    }

    ui::TableView table;
    // High enough for all rows at 64 each. A row outside the view might not be bound, and the wait
    // for one bind per index would then fail.
    table.resize(375, int(64 * loaded.value->size()));
    ui::TableViewManager tableManager(&table);
    tableManager.registerCell<CountingIndexCell, IndexCellViewModel>();
    tableManager.setRowHeight<IndexCellViewModel>(64);
    CountingIndexCell::binds().clear();
    tableManager.setStorage(storage);
    table.show();
    // The hash has one entry per index bound so far, so its size reaches the number of rows when
    // each has been bound at least once.
    ASSERT_TRUE(spinUntil([&] { return CountingIndexCell::binds().size() == ids.size(); }));
    // A copy taken before the feed starts, so later binds can be told from those of the first
    // showing.
    const QHash<QString, int> bindsBefore = CountingIndexCell::binds();

    // Each batch goes to its rows' view models; only rows whose view model reports a change are
    // bound again.
    Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), service_->publicKey());
    // Made after the rows and the storage that its callback uses by reference, and therefore
    // released before them.
    auto facade = SocketsFacadeImpl::make(std::make_unique<SocketsManager>(nullptr, service_->feedEndpoint()));
    facade
        ->onProductUpdates([&](const std::vector<ProductUpdateModel>& batch) {
            for (const ProductUpdateModel& update : batch) {
                // Updates for products that have no row here are passed over.
                if (const auto row = rowOfId.constFind(update.id); row != rowOfId.constEnd()) {
                    (*row)->update(update);
                    // Read right after this row's update, because the flag describes the last
                    // update alone and a later one in the same batch could reset it.
                    if ((*row)->isUpdated) {
                        storage->reloadItem(*row);
                    }
                }
            }
        })
        .setInterval(0.1)
        .subscribe(K::Socket::SubscriptionType::products(ids), K::Socket::UpdateModeType::normal);

    const QString moved = ids.last();
    const std::shared_ptr<IndexCellViewModel> movedRow = rowOfId.value(moved.toLongLong());
    // Looked up once and read again after the row has been reloaded, so the cell must live on and
    // keep showing this row.
    IndexCellContainerView* card
        = static_cast<IndexTableCell*>(table.cellForRow(*storage->indexPath(movedRow)))->containerView();
    const QString priceBefore = card->priceLabel()->text();
    const QString changeBefore = card->changesLabel()->text();
    const QColor colourBefore = ui::ViewLook::of(card)->backgroundColor();
    // The subscription takes a moment to reach the feed: the index moves until its row shows it.
    ASSERT_TRUE(spinUntil([&] {
        if (card->priceLabel()->text() != priceBefore && card->changesLabel()->text() != changeBefore
            && ui::ViewLook::of(card)->backgroundColor() != colourBefore) {
            return true;
        }
        // A move published before the subscription is active never reaches the row, so each pass
        // publishes another one and gives the price a short while to change. A changed price ends
        // the outer wait.
        service_->control("POST", "/_control/feed/publish", { { "productId", moved.toInt() } });
        return spinUntil([&] { return card->priceLabel()->text() != priceBefore; }, 300);
    }));

    const IndexDomainModel& shown = movedRow->item.model;
    // The service chooses the new price, so the card is compared with the record behind the row
    // and not with fixed numbers.
    EXPECT_EQ(card->priceLabel()->text(), formatDecimal(shown.lastTraded, 2));
    // The change is a fraction: 0.0123 is shown as 1.23%.
    EXPECT_EQ(card->changesLabel()->text(), formatDecimal(shown.priceChangePct * 100, 2) + QLatin1Char('%'));
    EXPECT_EQ(ui::ViewLook::of(card)->backgroundColor(), manager->color(shown.priceChangePct));
    for (const QString& id : ids) {
        if (id != moved) {
            // The same count as before the feed started: a move of one index must not bind the
            // rows of the others.
            EXPECT_EQ(CountingIndexCell::binds().value(id), bindsBefore.value(id)) << id.toStdString();
        }
    }
    // More than before, not exactly one more, since several moves may have been published until
    // the first one showed.
    EXPECT_GT(CountingIndexCell::binds().value(moved), bindsBefore.value(moved));
}

} // namespace
