/*
 * Lays out the row once in the constructor and refills it on each update, so one cell can show
 * different pairs in turn. The metal dot is created only when a row first needs it and is shown or
 * hidden from then on. The name's left constraint moves along with the dot, while the price view
 * keeps its place and draws the price and the change bars itself.
 */
#include "PairsCell.h"

#include "PairsPriceView.h"

#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Library/UI/ReusableViews/View/MetalType.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kInset = 16;
constexpr qreal kMetalSize = 8;
// Where the name starts after the metal dot.
constexpr qreal kNameAfterMetal = kInset + kMetalSize + 8;

} // namespace

PairsCell::PairsCell(QWidget* parent)
    : TableViewCell(parent)
    , name_(makeKitLabel(contentView(), 16, BrandFontWeight::light, QStringLiteral("#141e55"), Qt::AlignCenter))
    , priceView_(new PairsPriceView(contentView()))
    , bottomSeparator_(new QWidget(contentView()))
{
    setSelectionStyle(SelectionStyle::none);
    ui::ViewLook::of(bottomSeparator_)->setBackgroundColor(QColor(0xe9, 0xe9, 0xe9));
    Layout::equal(bottomSeparator_, A::bottom, contentView(), A::bottom);
    Layout::equal(bottomSeparator_, A::left, contentView(), A::left, kInset);
    Layout::equal(bottomSeparator_, A::right, contentView(), A::right, -kInset);
    // One device pixel: 0.5 on a screen of scale 2.
    Layout::equal(bottomSeparator_, A::height, 1 / ui::Screen::main().scale());

    Layout::equal(name_, A::centerY, contentView(), A::centerY);
    // Kept because update() moves the name: 16 without a dot, 32 with one (16 inset, 8 dot, 8
    // gap).
    nameLeft_ = Layout::equal(name_, A::left, contentView(), A::left, kInset);

    Layout::equal(priceView_, A::top, contentView(), A::top);
    Layout::equal(priceView_, A::bottom, contentView(), A::bottom);
    Layout::equal(priceView_, A::right, contentView(), A::right, -kInset);
    // A fixed start, whatever the name's length, gives the bars the same room in rows of equal
    // width: a content view 375 wide leaves 375 - 112 - 16 = 247 for the price view.
    Layout::equal(priceView_, A::left, contentView(), A::left, 112);
}

QWidget* PairsCell::makeMetalView()
{
    // Made at most once for a cell. The colours are left to update(), as the next row may name
    // another metal.
    if (!metalView_) {
        metalView_ = new QWidget(contentView());
        ui::ViewLook* look = ui::ViewLook::of(metalView_);
        // Half the side of the square, which makes it a circle.
        look->setCornerRadius(kMetalSize / 2);
        look->setBorderWidth(0.5);
        look->setClipsToBounds(true);
        Layout::equal(metalView_, A::width, kMetalSize);
        Layout::equal(metalView_, A::height, kMetalSize);
        Layout::equal(metalView_, A::centerY, contentView(), A::centerY);
        Layout::equal(metalView_, A::left, contentView(), A::left, kInset);
    }
    return metalView_;
}

void PairsCell::update(const std::shared_ptr<PairsCellViewModel>& viewModel)
{
    const PairQuoteFields& record = viewModel->fields();
    // A pair without a name clears the label, so the text of the row shown before does not stay.
    name_->setText(record.name.value_or(QString()));

    // The bars are measured on the price view's width.
    Layout::layoutIfNeeded(contentView());
    PairsPriceViewModel price;
    price.price = formatDecimal(record.lastTraded, int(record.precision));
    price.priceChange = record.priceChangePct;
    price.maxPriceChange = viewModel->maxPriceChange;
    priceView_->update(price);

    // The metal is read from the title, while the label shows the name. A metal pair whose title
    // matches no metal is laid out like a currency pair.
    const std::optional<MetalType> metal = viewModel->isPreciousMetal() ? metalTypeFromPairName(record.title)
                                                                        : std::nullopt;
    if (metal) {
        const MetalColors metalColors = colors(*metal);
        QWidget* dot = makeMetalView();
        ui::ViewLook::of(dot)->setBackgroundColor(metalColors.fill);
        ui::ViewLook::of(dot)->setBorderColor(metalColors.border);
        dot->show();
    } else if (metalView_) {
        // Without this, a cell that showed a metal before would keep its dot; hidden rather than
        // deleted, it serves the next metal row.
        metalView_->hide();
    }
    nameLeft_.setConstant(metal ? kNameAfterMetal : kInset);
}
