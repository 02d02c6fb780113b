/*
 * Factory functions that build the parts of list rows and list headers and constrain them to the
 * view they are given. Row values and column titles take their right edges from the same
 * listColumnOffsets(), which is what keeps a title over its values. The strike label has to exist
 * before the name label, whose right edge hangs on it.
 */
#include "Library/UI/ReusableViews/View/ListRowViews.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/ListColumnOffsets.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

double listRowFontSize()
{
    return screenType() == ScreenType::iPhone5 ? 10 : 11;
}

// The column must be 0 to 4, as the array is indexed without a check. The label gets no text here
// and no left edge or width, so it grows leftwards from its column.
ui::Label* makeListValueLabel(QWidget* contentView, int column, const QString& colorHex, Qt::Alignment alignment)
{
    ui::Label* label = makeKitLabel(contentView, listRowFontSize(), BrandFontWeight::light, colorHex,
                                    alignment | Qt::AlignVCenter);
    label->show();
    // Column 1 gives -64 outside the iPhone5 class, so the text ends 64 points before the right
    // edge.
    Layout::equal(label, A::right, contentView, A::right, listColumnOffsets()[std::size_t(column)]);
    Layout::equal(label, A::centerY, contentView, A::centerY);
    return label;
}

ui::Label* makeListNameLabel(QWidget* contentView, ui::Label* strikeLabel)
{
    ui::Label* label = makeKitLabel(contentView, listRowFontSize(), BrandFontWeight::light, QStringLiteral("141e55"),
                                    Qt::AlignLeft | Qt::AlignVCenter);
    label->show();
    Layout::equal(label, A::left, contentView, A::left, 16);
    // Ends before the strike's text: a name running into it covered the strike's first digits.
    Layout::equal(label, A::right, strikeLabel, A::left, -8);
    Layout::equal(label, A::centerY, contentView, A::centerY);
    return label;
}

HairlineView* makeListRowSeparator(QWidget* contentView)
{
    auto* separator = new HairlineView(colorFromHex(QStringLiteral("e9e9e9")), contentView);
    separator->show();
    // A fixed width taken from the screen when the row is made, for example 375 - 32 = 343; it
    // doesn't follow the content view's width.
    Layout::equal(separator, A::width, ui::Screen::main().bounds().width() - 32);
    Layout::equal(separator, A::centerX, contentView, A::centerX);
    Layout::equal(separator, A::bottom, contentView, A::bottom);
    return separator;
}

// The column has the same 0 to 4 limit as in makeListValueLabel(). The size stays 10 while row
// text may be 11; only the offsets depend on the screen class.
ui::Label* makeListColumnTitle(QWidget* view, int column, const QString& text, Qt::Alignment alignment)
{
    ui::Label* label = makeKitLabel(view, 10, BrandFontWeight::light, QStringLiteral("000000"), alignment);
    label->setText(text);
    label->show();
    Layout::equal(label, A::bottom, view, A::bottom, -7);
    Layout::equal(label, A::right, view, A::right, listColumnOffsets()[std::size_t(column)]);
    return label;
}

HairlineView* makeListColumnsSeparator(QWidget* view)
{
    auto* separator = new HairlineView(colorFromHex(QStringLiteral("9b9b9b")), view);
    separator->show();
    // Tied to both sides of the view, unlike the row separator, so this line follows the view's
    // width.
    Layout::equal(separator, A::left, view, A::left, 16);
    Layout::equal(separator, A::right, view, A::right, -16);
    Layout::equal(separator, A::bottom, view, A::bottom);
    return separator;
}

WarrantsFilterView* makeListFilterView(QWidget* contentView)
{
    auto* filterView = new WarrantsFilterView(contentView);
    ui::ViewLook::of(filterView)->setBackgroundColor(Qt::white);
    filterView->show();
    // With the height below, the bar takes up the content view's first 16 + 46 = 62 points.
    Layout::equal(filterView, A::top, contentView, A::top, 16);
    Layout::equal(filterView, A::height, 46);
    Layout::equal(filterView, A::left, contentView, A::left, 16);
    Layout::equal(filterView, A::right, contentView, A::right, -16);
    return filterView;
}

// The select action is stored twice because the bar shows either the filter button or the current
// filter text, and a tap on either has to open the filter.
void setListFilterActions(WarrantsFilterView* filterView, const std::function<void()>& select,
                          const std::function<void()>& reset)
{
    filterView->filtersAction = select;
    filterView->filterButton()->setActionBlock(select);
    filterView->resetButton()->setActionBlock(reset);
}

// Fixes the height and three sides but not the top, so the titles stay at the bottom of a header
// of any height.
void placeListColumnsHeader(QWidget* columnsHeaderView, QWidget* contentView)
{
    columnsHeaderView->show();
    Layout::equal(columnsHeaderView, A::height, 24);
    Layout::equal(columnsHeaderView, A::left, contentView, A::left);
    Layout::equal(columnsHeaderView, A::right, contentView, A::right);
    Layout::equal(columnsHeaderView, A::bottom, contentView, A::bottom);
}
