// Scenes "list-tiles" and "list-tiles-1136": the tile mode of the share and fund lists, bound
// through collections as the lists bind them. On the left a share list under its index card
// (tiles at rises, falls, no change, without last price and without currency, coloured by the
// list's colour manager); on the right a fund list under its title banner, with a tile without
// colour manager and a banner without date below it. The second scene pictures the 1136-pixel
// screen class (other tile margins and spacing):
//
//     dev-snapshot list-tiles --scale 2
//     dev-snapshot list-tiles-1136 --scale 2

#include "SceneRegistry.h"

#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCell.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Header/TitleCollectionHeader.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/IndexCollectionHeader.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

// The lists' flow layout: four square tiles to a row under a pinned header.
ui::CollectionViewFlowLayout tileLayout()
{
    // The class is read each time a layout is built, so the screen must already be set up when a
    // TileList is made.
    const qreal spacing = screenType() == ScreenType::iPhone5 ? 4 : 5;
    // The 20 is the left and right section inset together. At a width of 375 and a spacing of 5 a
    // side is 355 / 4 - 5 = 83.75, and four tiles with three gaps take 350 of the 355 available.
    // The spare 5 keeps the fourth tile from wrapping to the next row; a change to the insets or
    // the spacing has to keep that sum within the width.
    const qreal side = (ui::Screen::main().bounds().width() - 20) * 0.25 - spacing;
    ui::CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(side, side);
    layout.minimumLineSpacing = spacing;
    layout.minimumInteritemSpacing = spacing;
    // Left, top, right, bottom: the tiles start 6 below the header, and the sides must match the
    // 20 taken off in the side above.
    layout.sectionInset = QMarginsF(10, 6, 10, 0);
    layout.sectionHeadersPinToVisibleBounds = true;
    return layout;
}

// Fills the fields that share and fund records have in common. The title doubles as the id, and an
// empty optional stands for a record without last price or currency.
template<typename Record>
Record quote(const QString& title, double changePct, std::optional<double> lastTraded, std::optional<QString> currency)
{
    Record record;
    record.id = title;
    record.title = title;
    record.priceChangePct = changePct;
    record.lastTraded = lastTraded;
    record.priceCurrency = std::move(currency);
    return record;
}

// One list: a collection of the screen's width with its manager and storage, placed in the root.
struct TileList {
    // Root is the parent of both objects, and Qt deletes children in the order they were added, so
    // the view goes first and the manager after it.
    TileList(QWidget* root, qreal left, qreal top, qreal height)
        : view(new ui::CollectionView(tileLayout(), root))
        , manager(new ui::CollectionViewManager(view, root)) // outlives the view: made after it
    {
        view->setBackgroundColor(Qt::white);
        Layout::equal(view, A::left, root, A::left, left);
        Layout::equal(view, A::top, root, A::top, top);
        Layout::equal(view, A::width, 375);
        Layout::equal(view, A::height, height);
        manager->setStorage(storage);
    }

    // Members are initialised in the order declared here, not in that of the constructor's list.
    // The manager's initialiser uses the view, so the view has to stay first.
    ui::CollectionView* view;
    ui::CollectionViewManager* manager;
    // Made before the constructor's body runs, which hands it to the manager. The struct itself is
    // only a handle: it ends with the function that fills the list, while view and manager stay
    // with the root.
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
};

void addShareList(QWidget* root)
{
    // Eight tiles make two rows: 70 for the header, 6 of inset, two sides of 83.75 and a gap of 5
    // come to 248.5, so all of them fit into 290 without scrolling.
    TileList list(root, 0, 0, 290);
    list.manager->registerCell<UnderlyingCollectionCell, UnderlyingCollectionCellViewModel>();
    list.manager->registerHeader<IndexCollectionHeader, IndexCellViewModel>();
    // The list's width less the section's side insets, so the card lines up with the outer tiles.
    list.manager->setHeaderReferenceSize<IndexCellViewModel>(QSizeF(375 - 20, 70));

    // The ends of the range are the lowest and highest change among the tiles below, Jura Watches
    // and Alpine Pharma. Card and tiles share this one manager, so a changed quote beyond either
    // end needs a new range here.
    const auto colors = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.0231, 0.0312));
    IndexDomainModel index;
    index.id = QStringLiteral("998");
    index.title = QStringLiteral("SMI");
    index.priceChangePct = 0.0064;
    index.lastTraded = 11234.5;
    index.priceDateTime = QDateTime(QDate(2024, 3, 5), QTime(17, 31));
    auto header = std::make_shared<IndexCellViewModel>(ColorManagedItem<IndexDomainModel> { index, colors });
    header->useMarketsTitle = false;
    list.storage->setSectionHeaderModel(header, 0);

    const QString chf = QStringLiteral("CHF");
    std::vector<ui::ViewModelPtr> tiles;
    int position = 0;
    // The braced list lives until the loop ends, so the reference stays valid in each pass.
    for (const UnderlyingDomainModel& share : {
             // Matterhorn Foods is the tile without change, New Listing the one without last price
             // and Outlier Mining the one without currency; keep these cases when editing the
             // quotes.
             quote<UnderlyingDomainModel>(QStringLiteral("Alpine Pharma"), 0.0312, 312.4, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("Glacier Tech"), 0.0087, 18.91, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("Lakeside Insurance Group"), 0.0021, 48.06, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("Matterhorn Foods"), 0, 97.5, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("Rhine Logistics"), -0.0043, 1250.25, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("Jura Watches"), -0.0231, 86.3, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("New Listing"), 0.0105, std::nullopt, chf),
             quote<UnderlyingDomainModel>(QStringLiteral("Outlier Mining"), -0.0112, 5.02, std::nullopt),
         }) {
        // Positions count from 0 in the order of the quotes, 0 to 7 here.
        tiles.push_back(std::make_shared<UnderlyingCollectionCellViewModel>(
            UnderlyingCollectionCellViewModel::Item { share, position++, colors }));
    }
    list.storage->setItems(std::move(tiles));
}

// Stacks two lists in the right half, 200 and 190 high, which together fill the root's 390.
void addFundList(QWidget* root)
{
    const auto registerViews = [](TileList& list) {
        list.manager->registerCell<FundCollectionCell, FundCollectionCellViewModel>();
        list.manager->registerHeader<TitleCollectionHeader, TitleBannerCellViewModel>();
        list.manager->setHeaderReferenceSize<TitleBannerCellViewModel>(QSizeF(375 - 20, 70));
    };
    // Neither banner gets a colour manager; in this half only the tiles of the dated list have
    // one.
    const auto banner = [](const QString& title, std::optional<QDateTime> date) {
        return std::make_shared<TitleBannerCellViewModel>(
            ColorManagedItem<TitleDomainModel> { TitleDomainModel { title, date }, nullptr });
    };
    const QString chf = QStringLiteral("CHF");

    TileList dated(root, 375, 0, 200);
    registerViews(dated);
    // A range of the funds' own, again ending at the extremes of the tiles: Gold Miners ETF and
    // Swiss Equity ETF.
    const auto colors = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.0152, 0.0115));
    dated.storage->setSectionHeaderModel(
        banner(QStringLiteral("Exchange-traded funds"), QDateTime(QDate(2024, 3, 5), QTime(16, 0), Qt::UTC)), 0);
    std::vector<ui::ViewModelPtr> tiles;
    int position = 0;
    for (const FundDomainModel& fund : {
             quote<FundDomainModel>(QStringLiteral("Swiss Equity ETF"), 0.0115, 45.2, chf),
             quote<FundDomainModel>(QStringLiteral("World Bond ETF"), 0.0031, 101.75, chf),
             quote<FundDomainModel>(QStringLiteral("Money Market ETF"), 0, 100.01, chf),
             quote<FundDomainModel>(QStringLiteral("Gold Miners ETF"), -0.0152, 23.4, QStringLiteral("USD")),
         }) {
        tiles.push_back(std::make_shared<FundCollectionCellViewModel>(
            FundCollectionCellViewModel::Item { fund, position++, colors }));
    }
    dated.storage->setItems(std::move(tiles));

    // Before the colour range is known, and a banner whose record has no date.
    TileList plain(root, 375, 200, 190);
    registerViews(plain);
    plain.storage->setSectionHeaderModel(banner(QStringLiteral("Mutual funds"), std::nullopt), 0);
    plain.storage->setItems({ std::make_shared<FundCollectionCellViewModel>(FundCollectionCellViewModel::Item {
        quote<FundDomainModel>(QStringLiteral("Balanced Strategy Fund"), 0.0042, 132.8, chf), 0, nullptr }) });
}

// The main screen is shared state that the tile layout reads, so scale and native scale are set
// before any list is built and put back to none once the image is taken.
QImage render(const SceneRegistry::Options& options, std::optional<qreal> nativeScale)
{
    ui::Screen::main().setScale(options.scale);
    ui::Screen::main().setNativeScale(nativeScale);
    QWidget root;
    root.resize(2 * 375, 390);
    // Makes the root paint its own background, which shows below the share list, as that ends at
    // 290 of 390.
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));
    addShareList(&root);
    addFundList(&root);
    root.show();
    // Resolves the constraints of the lists, which have no frames of their own until then, before
    // the picture is taken.
    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    ui::Screen::main().setScale(std::nullopt);
    ui::Screen::main().setNativeScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration regular({
    QStringLiteral("list-tiles"),
    QStringLiteral("Share tiles under the index card and fund tiles under the title banner."),
    [](const SceneRegistry::Options& options) { return render(options, std::nullopt); },
});

// Differs from the scene above only in the native scale, about 1.4 here, which selects the
// narrower spacing of 4 and thus tiles 1 larger.
const SceneRegistry::Registration small({
    QStringLiteral("list-tiles-1136"),
    QStringLiteral("The share and fund tiles and their headers on the 1136-pixel screen class."),
    [](const SceneRegistry::Options& options) { return render(options, 1136.0 / 812.0); },
});

} // namespace
