// Scene "kit-price-cells": the kit's price cells as plain views. On the left the price summary of a
// detail page for a fund, a share, a warrant and a mini-future, and one whose record has none of
// its optional fields; on the right the title banner of a fund list, index cards at a rise, a fall
// and no change with the list's colour manager and without one, and key-figure rows with and
// without a second line:
//
//     dev-snapshot kit-price-cells --scale 2 --out kit-price-cells.png

#include "SceneRegistry.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCell.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QWidget>

#include <algorithm>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;
using K::WarrantDetails::ParameterType;

// A fixed price time, so that pictures repeat: 5 March 2024, 17:31 in the device's zone.
const QDateTime kPriceTime(QDate(2024, 3, 5), QTime(17, 31));

// Places views one below the other in a column of the screen's width, each under a caption.
class Column
{
public:
    Column(QWidget* root, qreal left)
        : root_(root)
        , left_(left)
    {
    }

    // Stands 16 points under whatever is above it and reserves 6 points below itself for the next
    // view. Only the left edge and the top are tied; unlike the views of add(), a caption gets no
    // fixed width or height here.
    void caption(const QString& text)
    {
        auto* label = new ui::Label(text, root_);
        label->setFont(brandFont(13, BrandFontWeight::bold));
        label->setTextColor(colorFromHex(QStringLiteral("141e55")));
        Layout::equal(label, A::left, root_, A::left, left_ + 16);
        place(label, 16, 6);
    }

    // Takes a view made without a parent and hands it to root_, which deletes it with its other
    // children. The width is always one column, 375 points; the height must come from the caller.
    void add(QWidget* view, qreal height)
    {
        // Qt hides a widget whose parent changes, so views have to be added before render() shows
        // the root: they then become visible together with it.
        view->setParent(root_);
        Layout::equal(view, A::left, root_, A::left, left_);
        Layout::equal(view, A::width, 375);
        Layout::equal(view, A::height, height);
        place(view, 0, 0);
    }

    // The lowest view so far, from which render() works out the picture's height. It is null until
    // something has been placed, so a column must not be measured while empty.
    QWidget* last() const { return above_; }

private:
    // Ties a view's top to the view placed before it. The caller sets the left edge, since
    // captions are indented by 16 points and cells are not.
    void place(QWidget* view, qreal gapAbove, qreal gapBelow)
    {
        // The two gaps add up. A cell after a caption starts 0 + 6 points below it, and a caption
        // after a cell 16 + 0 points below that cell.
        if (above_) {
            Layout::equal(view, A::top, above_, A::bottom, gapAbove + gapBelowAbove_);
        } else {
            // The first view has nothing above it and hangs from the top of the root, so both
            // columns begin with their caption at 16 points.
            Layout::equal(view, A::top, root_, A::top, gapAbove);
        }
        // Updated only after the constraint is made, which still needs the previous view and its
        // gap.
        above_ = view;
        gapBelowAbove_ = gapBelow;
    }

    QWidget* root_;
    qreal left_;
    // Not owned: the placed views are children of root_.
    QWidget* above_ = nullptr;
    qreal gapBelowAbove_ = 0;
};

// Fills the quote fields that the four record types share by name, hence a template. The time of
// the price is left to the caller, because funds and mini-futures call it priceDateTime while
// shares and warrants call it priceUpdateTime.
template<typename Record>
void fillQuote(Record& record, double changePct, double changeAbs)
{
    record.priceChangePct = changePct;
    record.priceChangeAbs = changeAbs;
    record.priceCurrency = QStringLiteral("CHF");
    record.lastTraded = 104.35;
    record.priceBid = 104.3;
    record.priceAsk = 104.4;
    record.priceBidVolume = 12500;
    // Nine digits against the bid's five, so the cells get both a short and a long volume.
    record.priceAskVolume = 123456789;
}

// The records of the left column, in the order in which render() stacks them from top to bottom.
std::vector<std::pair<QString, ItemDetailsInfoCellViewModelType>> summaries()
{
    FundDomainModel fund;
    fillQuote(fund, 0.012345, 1.27);
    fund.priceDateTime = kPriceTime;
    UnderlyingDomainModel share;
    fillQuote(share, -0.0051, -0.532);
    share.priceUpdateTime = kPriceTime;
    WarrantDomainModel warrant;
    fillQuote(warrant, 0.0834, 0.045);
    // These replace the prices of about 104 that fillQuote() has just written, so they must come
    // after that call.
    warrant.lastTraded = 0.585;
    warrant.priceBid = 0.58;
    warrant.priceAsk = 0.59;
    warrant.priceUpdateTime = kPriceTime;
    MiniFutureDomainModel miniFuture;
    fillQuote(miniFuture, -0.0213, -0.061);
    miniFuture.priceDateTime = kPriceTime;
    // Only bid and ask are set; everything else keeps the default of a new record, which is the
    // case without optional fields.
    MiniFutureDomainModel bare;
    bare.priceBid = 2.85;
    bare.priceAsk = 2.9;
    return {
        { QStringLiteral("Fund"), fund },
        { QStringLiteral("Share"), share },
        { QStringLiteral("Warrant"), warrant },
        { QStringLiteral("Mini-future"), miniFuture },
        { QStringLiteral("Mini-future without optional fields"), bare },
    };
}

// Builds the record of one index card. The title doubles as the id, so titles must differ wherever
// ids have to.
IndexDomainModel index(const QString& title, double changePct, double lastTraded)
{
    IndexDomainModel record;
    record.id = title;
    record.title = title;
    record.priceChangePct = changePct;
    record.lastTraded = lastTraded;
    record.priceDateTime = kPriceTime;
    return record;
}

QImage render(const SceneRegistry::Options& options)
{
    // Set before any view is built and equal to the scale given to the snapshot below, so that
    // views which ask the main screen for its scale match the picture.
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    // Two columns of 375 points. The height is provisional and is replaced once the columns have
    // been measured.
    root.resize(2 * 375, 812);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));

    Column left(&root, 0);
    for (const auto& [caption, record] : summaries()) {
        left.caption(caption);
        auto* cell = new ItemDetailsInfoCell;
        cell->update(std::make_shared<ItemDetailsInfoCellViewModel>(record));
        left.add(cell, ItemDetailsInfoCell::kHeight);
    }

    Column right(&root, 375);
    right.caption(QStringLiteral("Title banner"));
    auto* banner = new TitleBannerCell;
    // The banner gets no colour manager, and its time is given in UTC, unlike kPriceTime, which is
    // in the device's zone.
    banner->update(std::make_shared<TitleBannerCellViewModel>(
        ColorManagedItem<TitleDomainModel> { TitleDomainModel { QStringLiteral("Exchange-traded funds"),
                                                                QDateTime(QDate(2024, 3, 5), QTime(16, 0), Qt::UTC) },
                                             nullptr }));
    right.add(banner, 64);

    // The three changes below, 0.0123, -0.005 and 0, all lie inside this range of -0.02 to 0.02.
    const auto manager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.02, 0.02));
    const IndexDomainModel indices[] = {
        index(QStringLiteral("SMI"), 0.0123, 11234.5),
        index(QStringLiteral("SPI"), -0.005, 14890.12),
        index(QStringLiteral("SLI"), 0, 1789.4),
    };
    // Draws the same three records twice, first with the manager and then with a null one. The
    // null is spelled out as a typed pointer because both entries of the braced list must have the
    // same type.
    for (const auto& colorManager : { manager, std::shared_ptr<PriceChangeColorManager>() }) {
        right.caption(colorManager ? QStringLiteral("Index cards, with the list's colour manager")
                                   : QStringLiteral("Index cards, without colour manager"));
        for (const IndexDomainModel& record : indices) {
            auto* cell = new IndexTableCell;
            cell->update(
                std::make_shared<IndexCellViewModel>(ColorManagedItem<IndexDomainModel> { record, colorManager }));
            right.add(cell, 64);
        }
    }

    right.caption(QStringLiteral("Key figures"));
    ui::TextAttributes underlined;
    underlined.underline = true;
    // Pairs each key figure with the text attributes of its value. The third field of the item is
    // the second line, which only performanceHighLow has; only performanceTopQX is underlined.
    const struct {
        DetailsParameterModel item;
        std::optional<ui::TextAttributes> attributes;
    } rows[] = {
        { { ParameterType::valor, QStringLiteral("1234567"), std::nullopt }, std::nullopt },
        { { ParameterType::performanceHighLow, QStringLiteral("105.20 / 103.85"), QStringLiteral("+1.30%") },
          std::nullopt },
        { { ParameterType::performanceTopQX, QStringLiteral("24"), std::nullopt }, underlined },
        { { ParameterType::distanceToStopLossLevel, QStringLiteral("12.40%"), std::nullopt }, std::nullopt },
    };
    for (const auto& row : rows) {
        auto* cell = new DetailsParameterCell;
        auto viewModel = std::make_shared<DetailsParameterCellViewModel>(row.item);
        // Set before update() hands the model to the cell, so the cell already finds the
        // attributes in it.
        viewModel->valueAttributes = row.attributes;
        cell->update(viewModel);
        right.add(cell, DetailsParameterCell::kHeight);
    }

    root.show();
    // The first pass gives the views their frames, which the new height is computed from; the
    // second pass, after the resize, settles the layout at the final size.
    Layout::layoutIfNeeded(&root);
    // As tall as the longer column, with a margin below it.
    root.resize(root.width(),
                int(std::max(Layout::frame(left.last()).bottom(), Layout::frame(right.last()).bottom())) + 16);
    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // The scale belongs to the shared main screen, not to this scene, so the override is taken
    // back before returning.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

// Constructed during static initialisation, so linking this file in is enough to offer the scene.
// render is only passed here, not called; no widget is built at that point.
const SceneRegistry::Registration registration({
    QStringLiteral("kit-price-cells"),
    QStringLiteral("The price summary of every product kind, the title banner, index cards and key-figure rows."),
    render,
});

} // namespace
