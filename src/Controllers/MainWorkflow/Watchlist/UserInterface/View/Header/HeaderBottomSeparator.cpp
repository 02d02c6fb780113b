/*
 * Builds the line under a section header and ties it to the content view's edges, so it follows
 * the header's width.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/HeaderBottomSeparator.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Layout.h"

using ui::Layout;
using A = ui::LayoutAttribute;

HairlineView* makeHeaderBottomSeparator(QWidget* contentView)
{
    auto* separator = new HairlineView(colorFromHex(QStringLiteral("9b9b9b")), contentView);
    separator->show();
    Layout::equal(separator, A::left, contentView, A::left, 16);
    // Negative moves inwards: at a width of 320 the line runs from 16 to 304.
    Layout::equal(separator, A::right, contentView, A::right, -16);
    Layout::equal(separator, A::bottom, contentView, A::bottom);
    return separator;
}
