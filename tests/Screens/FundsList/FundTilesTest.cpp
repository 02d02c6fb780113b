/*
 * Checks what a fund tile and the title banner above it show, on three levels: the tile's view
 * model alone, a single cell or header fed through update(), and a collection view fed from
 * storage. Small helpers build a domain model, wrap it in a view model and supply a colour range.
 * Frames are read after a forced layout, or after settle() for the collection. The banner's date
 * is also tested in a child process, because it must show the UTC day whatever the device's time
 * zone is.
 */
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/CollectionCellMetrics.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCell.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Header/TitleCollectionHeader.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/View/TitleBannerCellContainerView.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/ViewLook.h"
#include "Screens/ScreenClassScope.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QColor kNoChange(0xF9, 0xF9, 0xF9);

// The id also makes the title, so id 1 gives "Fund 1" and the title is not empty, which the cell
// test needs when it reads the first text run.
FundDomainModel fund(const QString& id, double priceChangePct, std::optional<double> lastTraded,
                     std::optional<QString> currency)
{
    FundDomainModel model;
    model.id = id;
    model.title = QStringLiteral("Fund ") + id;
    model.priceChangePct = priceChangePct;
    model.lastTraded = lastTraded;
    model.priceCurrency = std::move(currency);
    return model;
}

std::shared_ptr<FundCollectionCellViewModel> tile(FundDomainModel model,
                                                  std::shared_ptr<PriceChangeColorManager> colorManager)
{
    return std::make_shared<FundCollectionCellViewModel>(
        FundCollectionCellViewModel::Item { std::move(model), 0, std::move(colorManager) });
}

// With this range a change of 0.01 is a quarter of the way to the top, 0.01 / 0.04 = 0.25, and
// -0.02 is the very bottom. The colours expected in the cell test follow from these two bounds.
std::shared_ptr<PriceChangeColorManager> manager()
{
    return std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.02, 0.04));
}

TEST(FundCollectionCellViewModel, WhetherAnUpdateChangesTheTile)
{
    const struct {
        const char* name;
        std::optional<double> lastTraded;
        double updateChange;
        double updateLastTraded;
        bool isUpdated;
    } cases[] = {
        { "same change and last price", 104.35, 0.01, 104.35, false },
        { "another last price", 104.35, 0.01, 104.4, true },
        { "another change", 104.35, 0.011, 104.35, true },
        { "no last price yet, same change", std::nullopt, 0.01, 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto viewModel = tile(fund(QStringLiteral("1"), 0.01, c.lastTraded, QStringLiteral("CHF")), nullptr);
        // Starts from the opposite of the expected result, so the check fails if
        // computeIsUpdated() leaves the flag untouched.
        viewModel->isUpdated = !c.isUpdated;
        ProductUpdateModel update;
        update.id = 1;
        update.priceChangePct = c.updateChange;
        update.lastTraded = c.updateLastTraded;
        // The currency differs from the tile's CHF in all four cases, yet the first one expects no
        // update: the currency takes no part in the decision.
        update.priceCurrency = QStringLiteral("EUR");
        viewModel->computeIsUpdated(update);
        EXPECT_EQ(viewModel->isUpdated, c.isUpdated);
        EXPECT_EQ(viewModel->item.model.lastTraded, c.lastTraded) << "the list copies the update";
    }
}

TEST(FundCollectionCell, TextsAndColours)
{
    QColor faintRise(0x00, 0x86, 0x75);
    // The opacity of a rise starts at 0.6 and grows with its share of the range. For 0.01 out of
    // 0.04 that is 0.6 + 0.4 * 0.25 = 0.7.
    faintRise.setAlphaF(0.6F + 0.4F * 0.25F);
    const struct {
        const char* name;
        FundDomainModel model;
        bool withManager;
        // An invalid colour means the case has no fixed expectation; the cell is then compared
        // with the view model's colour only.
        QColor background;
        QColor text;
        const char* price;
        const char* change;
        const char* currency;
    } cases[] = {
        { "no change", fund(QStringLiteral("1"), 0, 98.5, QStringLiteral("CHF")), true, kNoChange, Qt::black, "98.50",
          "0.00%", "CHF" },
        { "a rise", fund(QStringLiteral("2"), 0.01, 98.5, QStringLiteral("CHF")), true, faintRise, Qt::white, "98.50",
          "1.00%", "CHF" },
        { "no last price", fund(QStringLiteral("3"), -0.02, std::nullopt, QStringLiteral("USD")), true,
          QColor(0x97, 0x1B, 0x30), Qt::white, "0.00", "-2.00%", "USD" },
        { "no currency", fund(QStringLiteral("4"), 0.0123, 12.345, std::nullopt), true, QColor(), Qt::white, "12.35",
          "1.23%", "" },
        { "no colour manager", fund(QStringLiteral("5"), 0.01, 1, QStringLiteral("CHF")), false,
          QColor(0xEF, 0xEE, 0xE5), Qt::white, "1.00", "1.00%", "CHF" },
    };
    // One cell serves all the cases, so a value left over from the previous case is caught. The
    // USD of the third case, for example, must be gone when the fourth has no currency.
    FundCollectionCell cell;
    cell.resize(82, 82);
    cell.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto viewModel = tile(c.model, c.withManager ? manager() : nullptr);
        cell.update(viewModel);
        ui::Layout::layoutIfNeeded(cell.contentView());
        if (c.background.isValid()) {
            EXPECT_EQ(ui::ViewLook::of(&cell)->backgroundColor(), c.background);
        }
        EXPECT_EQ(ui::ViewLook::of(&cell)->backgroundColor(), viewModel->backgroundColor());
        EXPECT_EQ(cell.titleLabel()->text(), c.model.title);
        EXPECT_EQ(cell.titleLabel()->attributedText().runs().front().attributes.color, c.text);
        EXPECT_EQ(cell.titleLabel()->attributedText().lineHeightMultiple(), 0.85);
        for (const ui::Label* label : { cell.priceLabel(), cell.changeValueLabel(), cell.currencyTypeValueLabel() }) {
            EXPECT_EQ(label->textColor(), c.text);
        }
        EXPECT_EQ(cell.priceLabel()->text(), QString::fromLatin1(c.price));
        EXPECT_EQ(cell.changeValueLabel()->text(), QString::fromLatin1(c.change));
        EXPECT_EQ(cell.currencyTypeValueLabel()->text(), QString::fromLatin1(c.currency));
        // The price keeps its place without a currency.
        EXPECT_EQ(ui::Layout::frame(cell.priceLabel()).left(), ui::Layout::frame(cell.changeValueLabel()).left() + 20);
    }
}

TEST(FundCollectionCell, MarginsAndLinesByScreen)
{
    // Margins are given as left, top, right, bottom. In an 82 by 82 cell the first case puts the
    // change label from x = 6 to 76 with its bottom at 80; the other two give x = 1 to 76 and a
    // bottom of 79.
    const struct {
        const char* name;
        double nativeScale;
        ScreenType type;
        QMarginsF metrics;
        // Offsets from the top of the change label, positive downwards: 2 makes the price frame
        // overlap it by 2, and -2 leaves a gap of 2.
        qreal priceBelowChangeTop;
        qreal currencyBelowChangeTop;
        int titleLines;
    } cases[] = {
        { "1136-pixel class", ScreenClassScope::kSmallClassNativeScale, ScreenType::iPhone5, QMarginsF(6, 0, 6, 2), 2,
          1, 2 },
        { "regular", 2, ScreenType::unknown, QMarginsF(1, 2, 6, 3), 0, -2, 2 },
        { "zoomed display", 3, ScreenType::iPhoneX, QMarginsF(1, 2, 6, 3), 0, -2, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the cell, so the simulated screen is in force while the cell is built
        // and laid out, and ends after the cell is gone.
        const ScreenClassScope screen(2, c.nativeScale);
        ASSERT_EQ(screenType(), c.type);
        EXPECT_EQ(collectionCellMetrics(), c.metrics);
        FundCollectionCell cell;
        cell.resize(82, 82);
        cell.show();
        cell.update(tile(fund(QStringLiteral("1"), 0.01, 98.5, QStringLiteral("CHF")), manager()));
        ui::Layout::layoutIfNeeded(cell.contentView());
        const QRectF change = ui::Layout::frame(cell.changeValueLabel());
        EXPECT_EQ(change.bottom(), 82 - c.metrics.bottom());
        EXPECT_EQ(change.left(), c.metrics.left());
        EXPECT_EQ(change.right(), 82 - c.metrics.right());
        EXPECT_EQ(ui::Layout::frame(cell.priceLabel()).bottom(), change.top() + c.priceBelowChangeTop);
        const QRectF currency = ui::Layout::frame(cell.currencyTypeValueLabel());
        EXPECT_EQ(currency.bottom(), change.top() + c.currencyBelowChangeTop);
        EXPECT_EQ(currency.left(), c.metrics.left());
        EXPECT_EQ(currency.right(), ui::Layout::frame(cell.priceLabel()).left());
        EXPECT_EQ(cell.titleLabel()->numberOfLines(), c.titleLines);
        EXPECT_EQ(ui::Layout::frame(cell.titleLabel()).topLeft(), QPointF(6, 6));
    }
}

// A collection of the fund list's shape: tiles under the banner, 70 high and as wide as the view.
class FundCollection
{
public:
    FundCollection()
    {
        ui::CollectionViewFlowLayout layout;
        // Four tiles fit in a row: 4 * 83.75 + 3 * 5 = 350, within the 355 that the insets of 10
        // on both sides leave of 375. A fifth would not fit.
        layout.itemSize = QSizeF(83.75, 83.75);
        layout.minimumLineSpacing = 5;
        layout.minimumInteritemSpacing = 5;
        layout.sectionInset = QMarginsF(10, 6, 10, 0);
        layout.sectionHeadersPinToVisibleBounds = true;
        view.setLayout(layout);
        view.resize(375, 400);
        manager.registerCell<FundCollectionCell, FundCollectionCellViewModel>();
        manager.registerHeader<TitleCollectionHeader, TitleBannerCellViewModel>();
        manager.setHeaderReferenceSize<TitleBannerCellViewModel>(QSizeF(355, 70));
        manager.setStorage(storage);
        view.show();
    }

    // Call it after changing the storage and before reading any view. The first drain delivers
    // what is already posted, the layout then places cells and headers, and the second drain
    // handles whatever that layout posted in turn.
    void settle()
    {
        testwait::drainPostedEvents();
        ui::Layout::layoutIfNeeded(&view);
        testwait::drainPostedEvents();
    }

    TitleCollectionHeader* header() const { return dynamic_cast<TitleCollectionHeader*>(view.headerView(0)); }

    // Declared before the manager, which takes a pointer to it and, by reverse order, is destroyed
    // first.
    ui::CollectionView view;
    ui::CollectionViewManager manager { &view };
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
};

std::shared_ptr<TitleBannerCellViewModel> banner(std::optional<QDateTime> date)
{
    return std::make_shared<TitleBannerCellViewModel>(ColorManagedItem<TitleDomainModel> {
        TitleDomainModel { QStringLiteral("Exchange-traded funds"), date }, nullptr });
}

TEST(FundTilesInACollection, BannerAndTilesAsTheListBindsThem)
{
    FundCollection list;
    list.storage->setSectionHeaderModel(banner(std::nullopt), 0);
    list.storage->setItems({ tile(fund(QStringLiteral("1"), 0, 98.5, QStringLiteral("CHF")), manager()),
                             tile(fund(QStringLiteral("2"), 0.01, std::nullopt, std::nullopt), manager()) });
    list.settle();
    TitleCollectionHeader* header = list.header();
    ASSERT_TRUE(header);
    TitleBannerCellContainerView* container = header->containerView();
    EXPECT_EQ(ui::Layout::frame(container), QRectF(10, 6, 375 - 20, 70 - 6));
    EXPECT_EQ(container->titleLabel()->text(), QStringLiteral("Exchange-traded funds"));
    EXPECT_EQ(container->titleLabel()->textColor(), QColor(0x4c, 0x4c, 0x4c));
    // Without a date the label holds a single space instead of an empty text, and the line must
    // still have a height.
    EXPECT_EQ(container->dateLabel()->text(), QStringLiteral(" ")) << "a blank date line";
    EXPECT_GT(ui::Layout::frame(container->dateLabel()).height(), 0);
    EXPECT_TRUE(container->testAttribute(Qt::WA_TransparentForMouseEvents));

    auto* second = dynamic_cast<FundCollectionCell*>(list.view.cellForItem(ui::IndexPath { 0, 1 }));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->priceLabel()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(second->currencyTypeValueLabel()->text(), QString());

    // Replacing the header model must show up in the banner. The header is looked up again
    // afterwards, because the old pointer may no longer be the view on display.
    list.storage->setSectionHeaderModel(banner(QDateTime(QDate(2024, 3, 5), QTime(16, 0), Qt::UTC)), 0);
    list.settle();
    EXPECT_EQ(list.header()->containerView()->dateLabel()->text(), QStringLiteral("05/03/2024 "));
}

// Runs in a child process whose device zone is in TZ (see the test below).
TEST(TitleCollectionHeaderInZone, DISABLED_ShowsTheUtcDay)
{
    // The two instants lie half an hour from UTC midnight, on opposite sides. At UTC+14 the first
    // becomes 13:30 on 1 January, and at UTC-8 the second becomes 16:30 on 31 December, so a
    // header using local time would show a wrong day for one of them.
    const QDateTime lateEvening(QDate(2023, 12, 31), QTime(23, 30), Qt::UTC);
    const QDateTime earlyMorning(QDate(2024, 1, 1), QTime(0, 30), Qt::UTC);
    // In a zone that shifts neither date the test could not tell UTC from local time, so it fails
    // instead of passing without proof.
    ASSERT_TRUE(lateEvening.toLocalTime().date() != lateEvening.date()
                || earlyMorning.toLocalTime().date() != earlyMorning.date());
    TitleCollectionHeader header;
    header.resize(355, 70);
    header.update(banner(lateEvening));
    EXPECT_EQ(header.containerView()->dateLabel()->text(), QStringLiteral("31/12/2023 "));
    header.update(banner(earlyMorning));
    EXPECT_EQ(header.containerView()->dateLabel()->text(), QStringLiteral("01/01/2024 "));
}

// The zone is set through the child's environment, so this process keeps its own. The child is the
// same test program, and the filter selects the disabled test but not this one, so it starts no
// children itself.
TEST(TitleCollectionHeader, DateIsTheUtcDayEastAndWestOfUtc)
{
    for (const char* zone : { "Pacific/Kiritimati", "America/Los_Angeles" }) {
        SCOPED_TRACE(zone);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=TitleCollectionHeaderInZone.*") });
        ASSERT_TRUE(child.waitForFinished(int(std::chrono::milliseconds(testwait::kDeadline * 3).count())));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // An exit code of 0 is not enough, since a filter that matches nothing also succeeds by
        // default. The summary line proves that one test ran and passed.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

} // namespace
