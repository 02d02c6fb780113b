// Scene "detail-price-cells": the price rows of a performance page at the performance table's
// row height, an index whose price rose and a currency pair whose price fell:
//
//     dev-snapshot detail-price-cells --scale 2 --out detail-price-cells.png

#include "SceneRegistry.h"

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCell.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

// A fixed price time, so that pictures repeat: 5 March 2024, 17:31 in the device's zone.
const QDateTime kPriceTime(QDate(2024, 3, 5), QTime(17, 31));
// In points, like the other lengths here: at scale 2 a row is 156 pixels high.
constexpr qreal kRowHeight = 78;

// Stacks a caption and a cell for each row in a plain widget, lays them out once to learn the
// height they need, then trims the widget to that height and takes the picture.
QImage render(const SceneRegistry::Options& options)
{
    // This scale is shared by the whole process, so it is set before the cells are built and
    // cleared after the picture. An early return added in between would leave it set for the next
    // scene.
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    // The width is final and matches that of the cells; the height is provisional and replaced
    // after the first layout.
    root.resize(375, 812);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));

    IndexDomainModel index;
    index.id = QStringLiteral("1001");
    index.title = QStringLiteral("SMI");
    // The sign must agree with the caption: positive for the rising index, negative for the
    // falling pair.
    index.priceChangePct = 0.0123;
    index.lastTraded = 11234.567;
    index.priceDateTime = kPriceTime;
    auto* indexCell = new IndexPriceCell;
    indexCell->update(std::make_shared<IndexPriceCellViewModel>(index));

    auto* pairCell = new PairsPriceCell;
    pairCell->update(std::make_shared<PairsPriceCellViewModel>(PairsPriceItem { 0.94127, 4, -0.0035, kPriceTime }));

    const std::pair<QString, QWidget*> rows[] = {
        { QStringLiteral("Index, rising"), indexCell },
        { QStringLiteral("Currency pair, falling"), pairCell },
    };
    // The cell placed last: null for the first row, and after the loop the bottom cell, which sets
    // the picture's height.
    QWidget* above = nullptr;
    for (const auto& [text, cell] : rows) {
        auto* caption = new ui::Label(text, &root);
        caption->setFont(brandFont(13, BrandFontWeight::bold));
        caption->setTextColor(colorFromHex(QStringLiteral("141e55")));
        Layout::equal(caption, A::left, &root, A::left, 16);
        if (above) {
            Layout::equal(caption, A::top, above, A::bottom, 16);
        } else {
            Layout::equal(caption, A::top, &root, A::top, 16);
        }
        // The cells are made without a parent; from here the root owns and deletes them.
        cell->setParent(&root);
        Layout::equal(cell, A::left, &root, A::left);
        Layout::equal(cell, A::width, 375);
        Layout::equal(cell, A::height, kRowHeight);
        Layout::equal(cell, A::top, caption, A::bottom, 6);
        above = cell;
    }

    root.show();
    Layout::layoutIfNeeded(&root);
    // Needs the layout just made, as the bottom is unknown before it. Two rows of 16 + caption + 6
    // + 78 and the closing 16 give about 216 points plus two caption heights. The new size then
    // calls for a second layout.
    root.resize(root.width(), int(Layout::frame(above).bottom()) + 16);
    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

// No service flag here: every value shown is fixed in the code, so the scene renders without a
// sign-in.
const SceneRegistry::Registration registration({
    QStringLiteral("detail-price-cells"),
    QStringLiteral("The price rows of a performance page: an index rising, a currency pair falling."),
    render,
});

} // namespace
