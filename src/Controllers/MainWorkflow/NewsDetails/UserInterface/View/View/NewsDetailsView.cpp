/*
 * Builds the page's root view: the headline band on top and the table below it. The parts are
 * created on first request, which the constructor makes, but they are constrained only in
 * makeConstraintsIfNeeded, when the safe-area insets are known. From then on the band's height
 * follows the headline: a new text or width leads to a layout pass of the band, whose hook
 * measures the label again. The table hangs on the band's bottom edge and gives up the height that
 * the band gains.
 */
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QPalette>

using ui::Layout;
using ui::LayoutConstraint;
using A = ui::LayoutAttribute;

NewsDetailsView::NewsDetailsView()
{
    // Comes before the parts are made, because tableView() takes its first geometry from this
    // view's width and height.
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    headerView();
    titleLabel();
    tableView();
}

QWidget* NewsDetailsView::headerView()
{
    if (!headerView_) {
        headerView_ = new QWidget(this);
        headerView_->setAutoFillBackground(true);
        QPalette colors = headerView_->palette();
        colors.setColor(QPalette::Window, colorFromHex(QStringLiteral("#141e55")));
        headerView_->setPalette(colors);
    }
    return headerView_;
}

ui::Label* NewsDetailsView::titleLabel()
{
    if (!titleLabel_) {
        // The label is a child of the band, so asking for it first creates the band as well.
        titleLabel_ = new ui::Label(headerView());
        titleLabel_->setTextColor(Qt::white);
        titleLabel_->setFont(brandFont(24, BrandFontWeight::bold));
        titleLabel_->setAlignment(Qt::AlignLeft);
        titleLabel_->setNumberOfLines(0);
    }
    return titleLabel_;
}

ui::TableView* NewsDetailsView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->setEstimatedRowHeight(44);
        tableView_->setRowHeight(ui::TableView::automaticDimension);
        auto* tableHeader = new QWidget();
        tableHeader->resize(width(), 0);
        tableView_->setTableHeaderView(tableHeader, 0.1);
        // Rows are measured for the table's width from the first reload on: the table starts as
        // wide as its constraints will make it.
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

// For a width of 375 the label gets 375 - 16 - 16 = 343; a headline that needs 58 there makes the
// band 6 + 58 + 12 = 76 high. A band narrower than the side insets is measured with a label width
// of 0.
qreal NewsDetailsView::headerHeight(qreal width)
{
    const int labelWidth = std::max(0, int(width) - kTitleInsets.left() - kTitleInsets.right());
    return kTitleInsets.top() + titleLabel()->heightForWidth(labelWidth) + kTitleInsets.bottom();
}

void NewsDetailsView::setHeadline(const QString& headline)
{
    titleLabel()->setText(headline);
    // The pass requested here runs the band's layout hook, which sets the new height. Before the
    // constraints exist there is no hook, and the text is measured when they are made.
    Layout::setNeedsLayout(headerView());
}

void NewsDetailsView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    if (!firstLayout_) {
        return;
    }
    // Cleared before the constraints are added, so that they are never added twice.
    firstLayout_ = false;
    QWidget* header = headerView();
    Layout::equal(header, A::top, this, A::top, safeAreaInsets.top());
    Layout::equal(header, A::left, this, A::left);
    Layout::equal(header, A::right, this, A::right);

    ui::Label* title = titleLabel();
    Layout::pinEdges(title, header, QMarginsF(kTitleInsets));
    // The band is as high as the headline needs for the band's width, plus the insets; measured
    // again after every pass of the band (its width or the headline changed).
    LayoutConstraint height = Layout::equal(header, A::height, headerHeight(Layout::frame(header).width()));
    // The width is read from the band's frame inside the hook, not captured, so each run measures
    // for the current one.
    Layout::setLayoutHook(
        header, [this, height]() mutable { height.setConstant(headerHeight(Layout::frame(headerView_).width())); });

    ui::TableView* table = tableView();
    // Tied to the band rather than to a fixed offset, so a longer headline pushes the table's top
    // down while its bottom stays.
    Layout::equal(table, A::top, header, A::bottom);
    Layout::equal(table, A::left, this, A::left);
    Layout::equal(table, A::right, this, A::right);
    // Negative because the table ends above the view's bottom: with a bottom inset of 34 the
    // constant is -(49 + 34) = -83.
    Layout::equal(table, A::bottom, this, A::bottom, -(kTabBarHeight + safeAreaInsets.bottom()));
}
