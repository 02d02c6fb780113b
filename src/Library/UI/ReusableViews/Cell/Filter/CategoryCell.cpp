/*
 * Rebuilds its category rows from scratch on each update(): the old views are deleted, then each
 * category state becomes a switch row followed by a line, hung one below the other from the
 * title's line. A toggle goes straight to the view model, which the row's closure holds weakly.
 * cellHeight() adds up the same distances without running the layout, so it is right only after
 * update() and has to change together with the constraints.
 */
#include "Library/UI/ReusableViews/Cell/Filter/CategoryCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/RequiredHeight.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/TitleSwitchView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/Switch.h"

#include <L10n.h>

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kSideInset = 16;
constexpr qreal kSeparatorGap = 20;
constexpr qreal kBottomSpace = 30;

qreal pixel()
{
    // One device pixel in points: 0.5 at scale 2, a third at scale 3.
    return 1 / ui::Screen::main().scale();
}

// A line one pixel high whose top follows `above`, 16 points inside the row's sides.
HairlineView* addLine(const QColor& color, QWidget* container, QWidget* content, QWidget* above, qreal gap)
{
    auto* line = new HairlineView(color, container);
    Layout::equal(line, A::top, above, A::bottom, gap);
    Layout::equal(line, A::left, content, A::left, kSideInset);
    Layout::equal(line, A::right, content, A::right, -kSideInset);
    Layout::equal(line, A::height, pixel());
    line->show();
    return line;
}

} // namespace

CategoryCell::CategoryCell(QWidget* parent)
    : FilterCardCell(parent)
{
    setTitle(L10n::filterCategoryTitle());
    // This line stays for the cell's lifetime; it is kept out of rowSeparators_, which update()
    // empties.
    separatorView_ = addLine(colorFromHex(QStringLiteral("#979797")), containerView(), contentView(), titleLabel(),
                             kSeparatorGap);
}

void CategoryCell::update(const std::shared_ptr<CategoryCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    // Deletion is immediate, so pointers to earlier rows and lines end here.
    for (TitleSwitchView* row : categoriesViews_) {
        delete row;
    }
    for (HairlineView* line : rowSeparators_) {
        delete line;
    }
    categoriesViews_.clear();
    rowSeparators_.clear();
    // With null only the title and its line remain, and cellHeight() counts no rows.
    if (!viewModel) {
        return;
    }

    // The view the next one hangs from: first the title's line, then the line under each finished
    // row.
    QWidget* above = separatorView_;
    for (const auto& [type, selected] : viewModel->categoryStates()) {
        auto* row = new TitleSwitchView(containerView());
        row->titleLabel()->setFont(brandFont(15, BrandFontWeight::light));
        row->titleLabel()->setTextColor(colorFromHex(QStringLiteral("#4c4c4c")));
        row->titleLabel()->setText(K::title(type));
        // Set before onSwitchToggled is assigned, so filling in the state cannot be reported back
        // as a user's change.
        row->enabledSwitch()->setOn(selected);
        Layout::equal(row, A::top, above, A::bottom);
        Layout::equal(row, A::left, contentView(), A::left, kSideInset);
        Layout::equal(row, A::right, contentView(), A::right, -kSideInset);
        Layout::equal(row, A::height, kRowHeight);
        // The closure keeps its own copy of the type and the model bound now. A toggle that comes
        // after the cell or the model is gone does nothing.
        row->onSwitchToggled = [cell = QPointer<CategoryCell>(this), model = viewModel_, type = type](bool on) {
            const auto bound = model.lock();
            if (cell && bound) {
                bound->setCategory(type, on);
            }
        };
        row->show();
        above = addLine(colorFromHex(QStringLiteral("#e9e9e9")), containerView(), contentView(), row, 0);
        // The cast holds because addLine() has just returned a HairlineView; `above` is typed as a
        // plain widget.
        rowSeparators_.push_back(static_cast<HairlineView*>(above));
        categoriesViews_.push_back(row);
    }
    Layout::setNeedsLayout(this);
}

qreal CategoryCell::cellHeight() const
{
    const auto rows = qreal(categoriesViews_.size());
    // Measured against the screen, not the cell, so the row needs no width yet: a screen 390 wide
    // gives the title 374.
    const qreal titleHeight = requiredHeight(*titleLabel(), ui::Screen::main().bounds().width() - kSideInset);
    // Each category adds its row and one line: three of them at scale 3 add 3 * kRowHeight and 3 *
    // 1/3 = 1 point of lines.
    return titleHeight + kTitleTop + kSeparatorGap + 1 + kRowHeight * rows + rows * pixel() + kBottomSpace;
}
