/*
 * These tests check the view models and views of a share list: tiles that show a share's price and
 * change, under a header card that shows an index. Two builders make view models from fixed domain
 * data, and one test exercises a tile's view model alone, with no widgets. The other test puts the
 * same kinds of view model into a real collection through its storage, lets the manager bind them
 * to cells and a header, and reads texts, colours and frames back from the views. Binding and
 * layout have to settle before any view is looked up.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/IndexCollectionHeader.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/View/IndexCellContainerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/ViewLook.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The index card's title, price and change texts take this grey when the change is 0; a share tile
// with no change has a black change text instead.
const QColor kGrey(0x4c, 0x4c, 0x4c);

// priceChangePct is a fraction, so -0.02 stands for a fall of 2 percent. A null colorManager is
// enough for tests that never show the tile; the collection test passes one manager to both tiles
// and the card.
std::shared_ptr<UnderlyingCollectionCellViewModel> shareTile(const QString& id, double priceChangePct,
                                                             std::optional<double> lastTraded,
                                                             std::shared_ptr<PriceChangeColorManager> colorManager)
{
    UnderlyingDomainModel share;
    share.id = id;
    share.title = QStringLiteral("Share ") + id;
    share.priceChangePct = priceChangePct;
    share.lastTraded = lastTraded;
    share.priceCurrency = QStringLiteral("CHF");
    return std::make_shared<UnderlyingCollectionCellViewModel>(
        UnderlyingCollectionCellViewModel::Item { share, 0, std::move(colorManager) });
}

std::shared_ptr<IndexCellViewModel> indexHeader(double priceChangePct,
                                                std::shared_ptr<PriceChangeColorManager> colorManager)
{
    IndexDomainModel index;
    index.id = QStringLiteral("998");
    index.title = QStringLiteral("SMI");
    index.marketsTitle = QStringLiteral("Swiss Market Index");
    index.priceChangePct = priceChangePct;
    index.lastTraded = 11234.5;
    // Built without a zone, the time is local, so the card's expected 17:31 does not depend on
    // where the test runs.
    index.priceDateTime = QDateTime(QDate(2024, 3, 5), QTime(17, 31)); // the device's zone
    auto viewModel = std::make_shared<IndexCellViewModel>(
        ColorManagedItem<IndexDomainModel> { index, std::move(colorManager) });
    // The two titles differ on purpose: with this flag off the card has to show "SMI" and not
    // "Swiss Market Index".
    viewModel->useMarketsTitle = false;
    return viewModel;
}

TEST(UnderlyingCollectionCellViewModel, AFirstUpdateWithoutLastPriceCountsAsAChange)
{
    const auto withPrice = shareTile(QStringLiteral("1"), 0.01, 55.2, nullptr);
    const auto withoutPrice = shareTile(QStringLiteral("2"), 0.01, std::nullopt, nullptr);
    // The update repeats the first tile's change and price exactly, so the second tile differs
    // from it only in having no earlier price.
    ProductUpdateModel update;
    update.priceChangePct = 0.01;
    update.lastTraded = 55.2;
    withPrice->computeIsUpdated(update);
    withoutPrice->computeIsUpdated(update);
    EXPECT_FALSE(withPrice->isUpdated);
    EXPECT_TRUE(withoutPrice->isUpdated);
    EXPECT_EQ(withPrice->backgroundColor(), QColor(0xEF, 0xEE, 0xE5));
    // The compared tile shares the id "1" but has another change and price, so only the id can
    // make them equal.
    EXPECT_TRUE(*withPrice == *shareTile(QStringLiteral("1"), -0.5, 1, nullptr)) << "equal by id";
    EXPECT_FALSE(*withPrice == *withoutPrice);
}

// A collection of the share list's shape: tiles under the index card, 70 high and as wide as the view.
class ShareCollection
{
public:
    ShareCollection()
    {
        ui::CollectionViewFlowLayout layout;
        layout.itemSize = QSizeF(83.75, 83.75);
        layout.sectionInset = QMarginsF(10, 6, 10, 0);
        view.setLayout(layout);
        view.resize(375, 400);
        manager.registerCell<UnderlyingCollectionCell, UnderlyingCollectionCellViewModel>();
        manager.registerHeader<IndexCollectionHeader, IndexCellViewModel>();
        manager.setHeaderReferenceSize<IndexCellViewModel>(QSizeF(355, 70));
        manager.setStorage(storage);
        view.show();
    }

    void settle()
    {
        // Events are drained on both sides of the layout: first what is already queued, then
        // whatever the layout itself posts.
        testwait::drainPostedEvents();
        ui::Layout::layoutIfNeeded(&view);
        testwait::drainPostedEvents();
    }

    // Null when section 0 shows no header of this type, so callers assert the result before using
    // it.
    IndexCollectionHeader* header() const { return dynamic_cast<IndexCollectionHeader*>(view.headerView(0)); }

    ui::CollectionView view;
    // Takes the address of view, so it has to stay declared after it: members are built in
    // declaration order and destroyed in reverse.
    ui::CollectionViewManager manager { &view };
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
};

TEST(ShareTilesInACollection, IndexCardAndTilesAsTheListBindsThem)
{
    ShareCollection list;
    const auto colorManager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.02, 0.02));
    int taps = 0;
    auto index = indexHeader(0, colorManager);
    index->action = [&taps] { ++taps; };
    list.storage->setSectionHeaderModel(index, 0);
    list.storage->setItems({ shareTile(QStringLiteral("1"), 0, 55.2, colorManager),
                             shareTile(QStringLiteral("2"), -0.02, 12, colorManager) });
    list.settle();

    IndexCollectionHeader* header = list.header();
    ASSERT_TRUE(header);
    // The button keeps 10 free at each side and 6 above: 375 - 20 = 355 wide and 70 - 6 = 64 high,
    // ending at 6 + 64 = 70, the header's bottom.
    EXPECT_EQ(ui::Layout::frame(header->actionButton()), QRectF(10, 6, 375 - 20, 70 - 6));
    IndexCellContainerView* card = header->containerView();
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("SMI")) << "the plain title";
    EXPECT_EQ(card->priceLabel()->text(), QStringLiteral("11234.50"));
    EXPECT_EQ(card->changesLabel()->text(), QStringLiteral("0.00%"));
    EXPECT_EQ(card->dateLabel()->text(), QStringLiteral("05/03/2024 17:31"));
    EXPECT_EQ(ui::ViewLook::of(card)->backgroundColor(), QColor(0xF9, 0xF9, 0xF9));
    for (const ui::Label* label : { card->titleLabel(), card->priceLabel(), card->changesLabel() }) {
        EXPECT_EQ(label->textColor(), kGrey) << "no change: grey texts";
    }
    // The click is sent to the card and not to the button that carries the action, so the count
    // shows that the card does not swallow it.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(taps, 1) << "a tap on the card reaches the button";

    auto* noChange = dynamic_cast<UnderlyingCollectionCell*>(list.view.cellForItem(ui::IndexPath { 0, 0 }));
    auto* fall = dynamic_cast<UnderlyingCollectionCell*>(list.view.cellForItem(ui::IndexPath { 0, 1 }));
    ASSERT_TRUE(noChange && fall);
    EXPECT_EQ(ui::ViewLook::of(noChange)->backgroundColor(), QColor(0xF9, 0xF9, 0xF9));
    EXPECT_EQ(noChange->changeValueLabel()->textColor(), QColor(Qt::black));
    // The fraction -0.02 is multiplied by 100 and shown with two decimals. It is also the lower
    // end of the manager's range, where the text turns white.
    EXPECT_EQ(fall->changeValueLabel()->text(), QStringLiteral("-2.00%"));
    EXPECT_EQ(fall->changeValueLabel()->textColor(), QColor(Qt::white));
    EXPECT_EQ(fall->priceLabel()->text(), QStringLiteral("12.00"));
}

} // namespace
