/*
 * Lays out the header band and the content of a product details page with constraints. Labels and
 * badges are made by their accessors on first use, and an accessor also makes whatever its
 * constraints refer to, so they can be called in any order. Making the badges replaces the title's
 * right-hand constraint, which is why that one is kept in a field. The band and the content get
 * their own places later, in the single effective call of placeIfNeeded.
 */
#include "Controllers/ModuleBase/DetailsPage/BandedDetailsView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QString kBandColor = QStringLiteral("#141e55");
constexpr qreal kInset = 16;
constexpr qreal kBadgeHeight = 24;
constexpr qreal kCategoryWidth = 89;
constexpr qreal kTabBarHeight = 49;

// Shown explicitly because a Qt child widget added after its parent is already visible stays
// hidden until it is shown.
ui::Label* makeBandLabel(QWidget* band, qreal size, BrandFontWeight weight)
{
    auto* label = new ui::Label(band);
    label->setTextColor(Qt::white);
    label->setFont(brandFont(size, weight));
    label->setAlignment(Qt::AlignLeft);
    label->show();
    return label;
}

} // namespace

BandedDetailsView::BandedDetailsView(qreal strikeBadgeWidth, bool titleShrinksToFit)
    : strikeBadgeWidth_(strikeBadgeWidth)
    , titleShrinksToFit_(titleShrinksToFit)
    , containerView_(new QWidget(this))
{
    resize(ui::Screen::main().bounds().toSize());
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
    ui::ViewLook::of(containerView_)->setBackgroundColor(colorFromHex(kBandColor));
    containerView_->show();
}

ui::Label* BandedDetailsView::previousProductLabel()
{
    if (!previousProductLabel_) {
        previousProductLabel_ = makeBandLabel(containerView_, 20, BrandFontWeight::regular);
        Layout::equal(previousProductLabel_, A::top, containerView_, A::top, 4);
        Layout::equal(previousProductLabel_, A::left, containerView_, A::left, kInset);
        Layout::equal(previousProductLabel_, A::right, containerView_, A::right, -kInset);
    }
    return previousProductLabel_;
}

ui::Label* BandedDetailsView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeBandLabel(containerView_, 24, BrandFontWeight::bold);
        if (titleShrinksToFit_) {
            titleLabel_->setAdjustsFontSizeToFitWidth(true);
        }
        // Goes through the accessor and not the field, so asking for the title first also makes
        // the product label it hangs from.
        Layout::equal(titleLabel_, A::top, previousProductLabel(), A::bottom, 4);
        Layout::equal(titleLabel_, A::left, containerView_, A::left, kInset);
        // Given up for the badges' chain once they exist.
        titleRight_ = Layout::equal(titleLabel_, A::right, containerView_, A::right, -kInset);
    }
    return titleLabel_;
}

CategoryTypeView* BandedDetailsView::categoryTypeView()
{
    makeBadges();
    return categoryTypeView_;
}

StrikeTypeView* BandedDetailsView::strikeTypeView()
{
    makeBadges();
    return strikeTypeView_;
}

// Both badges are made in one go because the category badge is placed against the strike badge and
// the title against the category badge. With a band 390 wide and a strike badge of 100, the strike
// badge spans 274 to 374, the category badge 169 to 258, and the title ends at 153.
void BandedDetailsView::makeBadges()
{
    // The strike badge stands for the pair: once it is set, both exist and the constraints must
    // not be added again.
    if (strikeTypeView_) {
        return;
    }
    strikeTypeView_ = new StrikeTypeView(containerView_);
    strikeTypeView_->hide();
    Layout::equal(strikeTypeView_, A::width, strikeBadgeWidth_);
    Layout::equal(strikeTypeView_, A::height, kBadgeHeight);
    // In a band 83 high, a badge of 24 that ends 16 above the bottom spans 43 to 67.
    Layout::equal(strikeTypeView_, A::bottom, containerView_, A::bottom, -kInset);
    Layout::equal(strikeTypeView_, A::right, containerView_, A::right, -kInset);

    // From the right edge inwards: strike badge, category badge, then the title, 16 apart.
    categoryTypeView_ = new CategoryTypeView(containerView_);
    categoryTypeView_->hide();
    Layout::equal(categoryTypeView_, A::width, kCategoryWidth);
    Layout::equal(categoryTypeView_, A::height, kBadgeHeight);
    Layout::equal(categoryTypeView_, A::bottom, containerView_, A::bottom, -kInset);
    Layout::equal(categoryTypeView_, A::right, strikeTypeView_, A::left, -kInset);

    // The accessor makes the title if nobody has asked for it yet, so titleRight_ holds a real
    // constraint before it is removed. The removal comes before the new constraint, since
    // otherwise the title's right edge would be tied to two places.
    ui::Label* title = titleLabel();
    titleRight_.remove();
    Layout::equal(title, A::right, categoryTypeView_, A::left, -kInset);
}

bool BandedDetailsView::placeIfNeeded(QWidget* content, const QMargins& safeAreaInsets)
{
    // The constraints are added once; a second pass would pile duplicates on top of them. Insets
    // that change later are therefore not followed.
    if (!firstLayout_) {
        return false;
    }
    firstLayout_ = false;
    Layout::equal(containerView_, A::top, this, A::top, safeAreaInsets.top());
    Layout::equal(containerView_, A::left, this, A::left);
    Layout::equal(containerView_, A::right, this, A::right);
    Layout::equal(containerView_, A::height, kBandHeight);

    Layout::equal(content, A::top, containerView_, A::bottom);
    Layout::equal(content, A::left, this, A::left);
    Layout::equal(content, A::right, this, A::right);
    // The offset is negative because it measures up from the bottom edge. With insets of 47 at the
    // top and 34 at the bottom on a view 844 high, the band spans 47 to 130 and the content 130 to
    // 761.
    Layout::equal(content, A::bottom, this, A::bottom, -(kTabBarHeight + safeAreaInsets.bottom()));
    return true;
}
