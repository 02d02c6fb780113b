/*
 * Shows the price in a pill at the centre, with a bar growing left from it for a rise or right for
 * a fall, and the change as text below the bar. The bars' inner edges are tied to the pill; only
 * the outer edges move, in placeBars(), which runs when a change is shown and again on layout. The
 * last model is kept so that a new width can be handled without a new update.
 */
#include "PairsPriceView.h"

#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QColor kRise(0x00, 0x86, 0x75);
const QColor kFall(0x97, 0x1B, 0x2F);
const QColor kPlainText(0x4c, 0x4c, 0x4c);

// Fixes only the height and the vertical centre; the caller has to tie the left and right edges.
QWidget* makeBar(QWidget* parent, const QColor& color)
{
    auto* bar = new QWidget(parent);
    ui::ViewLook::of(bar)->setBackgroundColor(color);
    Layout::equal(bar, A::height, 4);
    Layout::equal(bar, A::centerY, parent, A::centerY);
    return bar;
}

} // namespace

PairsPriceView::PairsPriceView(QWidget* parent)
    : QWidget(parent)
    , priceShadowView_(new QWidget(this))
    , price_(makeKitLabel(priceShadowView_, 16, BrandFontWeight::light, QStringLiteral("#ffffff"), Qt::AlignCenter))
    , positiveChangeView_(makeBar(this, kRise))
    , positiveChange_(makeKitLabel(this, 12, BrandFontWeight::bold, QStringLiteral("#008675"), Qt::AlignCenter))
    , negativeChangeView_(makeBar(this, kFall))
    , negativeChange_(makeKitLabel(this, 12, BrandFontWeight::bold, QStringLiteral("#971B2F"), Qt::AlignCenter))
{
    ui::ViewLook::Shadow shadow;
    shadow.color = QColor(0x71, 0x7C, 0x7D);
    shadow.opacity = 0.14;
    shadow.offset = QPointF(0, 1);
    shadow.radius = 0.5;
    // The shadow belongs to the enclosing view, not to the price label, which clips to its bounds
    // for its round corners.
    ui::ViewLook::of(priceShadowView_)->setShadow(shadow);
    Layout::equal(priceShadowView_, A::centerX, this, A::centerX);
    Layout::equal(priceShadowView_, A::centerY, this, A::centerY);
    Layout::equal(priceShadowView_, A::width, kPillWidth);
    Layout::equal(priceShadowView_, A::height, kPillHeight);

    // A price of many digits shrinks to fit the pill rather than being cut.
    price_->setAdjustsFontSizeToFitWidth(true);
    price_->setMinimumScaleFactor(0.7);
    ui::ViewLook* pill = ui::ViewLook::of(price_);
    pill->setCornerRadius(5);
    pill->setClipsToBounds(true);
    Layout::pinEdges(price_, priceShadowView_);

    // Of the bars' edges only the two outer ones are kept, as placeBars() changes their constants
    // later.
    positiveLeft_ = Layout::equal(positiveChangeView_, A::left, this, A::left);
    Layout::equal(positiveChangeView_, A::right, priceShadowView_, A::left);
    negativeRight_ = Layout::equal(negativeChangeView_, A::right, this, A::right);
    Layout::equal(negativeChangeView_, A::left, priceShadowView_, A::right);

    Layout::equal(positiveChange_, A::top, positiveChangeView_, A::bottom);
    // Tied to the bar's end at the pill, so the text stays in place while the bar's length
    // changes.
    Layout::equal(positiveChange_, A::right, positiveChangeView_, A::right, -4);
    Layout::equal(positiveChange_, A::height, 18);
    Layout::equal(negativeChange_, A::top, negativeChangeView_, A::bottom);
    Layout::equal(negativeChange_, A::left, negativeChangeView_, A::left, 4);
    Layout::equal(negativeChange_, A::height, 18);

    // The bars' length depends on this view's width, so they are placed again when it is laid out.
    Layout::setLayoutHook(this, [this] { placeBars(); });
    // Runs the default model through update(), so texts, colours and visibility are settled before
    // the first price.
    update(model_);
}

void PairsPriceView::update(const PairsPriceViewModel& viewModel)
{
    model_ = viewModel;
    price_->setText(model_.price.value_or(QString()));
    price_->setTextColor(Qt::white);
    // Both sides are hidden first, so a row going from a rise to a fall keeps nothing of the rise.
    positiveChangeView_->hide();
    positiveChange_->hide();
    negativeChangeView_->hide();
    negativeChange_->hide();
    // With no change to show, the pill turns white, and the text has to turn grey because the
    // white set above would vanish on it.
    if (!model_.showsChange()) {
        ui::ViewLook::of(price_)->setBackgroundColor(Qt::white);
        price_->setTextColor(kPlainText);
        return;
    }
    // Reading the value relies on showsChange() being false when there is no change.
    const bool rise = *model_.priceChange > 0;
    ui::Label* label = rise ? positiveChange_ : negativeChange_;
    QWidget* bar = rise ? positiveChangeView_ : negativeChangeView_;
    label->setText(model_.changeText());
    ui::ViewLook::of(price_)->setBackgroundColor(rise ? kRise : kFall);
    placeBars();
    bar->show();
    label->show();
}

void PairsPriceView::placeBars()
{
    // The space on one side of the centred pill, which is the longest a bar can get at a ratio of
    // up to 1.
    const qreal room = (Layout::frame(this).width() - kPillWidth) * 0.5;
    // The share of the room left empty. With 80 of room and a ratio of 0.25, the outer edge moves
    // in by 0.75 * 80 = 60 and the bar is 20 long; a ratio of 1 fills all 80.
    const qreal rest = 1 - model_.ratio();
    positiveLeft_.setConstant(rest * room);
    // Negative because a right edge moves inwards to the left. Both sides are set, though update()
    // shows only one.
    negativeRight_.setConstant(-rest * room);
}
