#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QString kBandColor = QStringLiteral("#141e55");
constexpr qreal kInset = 16;
constexpr qreal kBadgeHeight = 24;
constexpr qreal kCategoryWidth = 89;
constexpr qreal kStrikeWidth = 39;
constexpr qreal kTabBarHeight = 49;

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

WarrantDetailsView::WarrantDetailsView()
{
    resize(ui::Screen::main().bounds().toSize());
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
    containerView();
}

QWidget* WarrantDetailsView::containerView()
{
    if (!containerView_) {
        containerView_ = new QWidget(this);
        ui::ViewLook::of(containerView_)->setBackgroundColor(colorFromHex(kBandColor));
        containerView_->show();
    }
    return containerView_;
}

ui::Label* WarrantDetailsView::previousProductLabel()
{
    if (!previousProductLabel_) {
        previousProductLabel_ = makeBandLabel(containerView(), 20, BrandFontWeight::regular);
    }
    return previousProductLabel_;
}

ui::Label* WarrantDetailsView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeBandLabel(containerView(), 24, BrandFontWeight::bold);
        titleLabel_->setAdjustsFontSizeToFitWidth(true);
    }
    return titleLabel_;
}

CategoryTypeView* WarrantDetailsView::categoryTypeView()
{
    if (!categoryTypeView_) {
        categoryTypeView_ = new CategoryTypeView(containerView());
        categoryTypeView_->hide();
    }
    return categoryTypeView_;
}

StrikeTypeView* WarrantDetailsView::strikeTypeView()
{
    if (!strikeTypeView_) {
        strikeTypeView_ = new StrikeTypeView(containerView());
        strikeTypeView_->hide();
    }
    return strikeTypeView_;
}

ui::TableView* WarrantDetailsView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->show();
    }
    return tableView_;
}

void WarrantDetailsView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    QWidget* band = containerView();
    Layout::equal(band, A::top, this, A::top, safeAreaInsets.top());
    Layout::equal(band, A::left, this, A::left);
    Layout::equal(band, A::right, this, A::right);
    Layout::equal(band, A::height, kBandHeight);

    ui::TableView* table = tableView();
    Layout::equal(table, A::top, band, A::bottom);
    Layout::equal(table, A::left, this, A::left);
    Layout::equal(table, A::right, this, A::right);
    Layout::equal(table, A::bottom, this, A::bottom, -(kTabBarHeight + safeAreaInsets.bottom()));

    ui::Label* previous = previousProductLabel();
    Layout::equal(previous, A::top, band, A::top, 4);
    Layout::equal(previous, A::left, band, A::left, kInset);
    Layout::equal(previous, A::right, band, A::right, -kInset);

    // The badges' priorities as plain rules: each keeps its place whether shown or not, and the
    // title ends 16 before the category badge's place.
    StrikeTypeView* strike = strikeTypeView();
    Layout::equal(strike, A::width, kStrikeWidth);
    Layout::equal(strike, A::height, kBadgeHeight);
    Layout::equal(strike, A::bottom, band, A::bottom, -kInset);
    Layout::equal(strike, A::right, band, A::right, -kInset);

    CategoryTypeView* category = categoryTypeView();
    Layout::equal(category, A::width, kCategoryWidth);
    Layout::equal(category, A::height, kBadgeHeight);
    Layout::equal(category, A::bottom, band, A::bottom, -kInset);
    Layout::equal(category, A::right, strike, A::left, -kInset);

    ui::Label* title = titleLabel();
    Layout::equal(title, A::top, previous, A::bottom, 4);
    Layout::equal(title, A::left, band, A::left, kInset);
    Layout::equal(title, A::right, category, A::left, -kInset);
}
