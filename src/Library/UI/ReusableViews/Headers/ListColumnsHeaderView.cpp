/*
 * Builds the whole header in the constructor's initializer list, with each title placed by its
 * column index. Index 2 is skipped because that column has no title; the two prices align left,
 * expiry and strike right.
 */
#include "Library/UI/ReusableViews/Headers/ListColumnsHeaderView.h"

#include "Library/UI/ReusableViews/View/ListRowViews.h"

#include <L10n.h>

ListColumnsHeaderView::ListColumnsHeaderView(const QString& strikeTitle, QWidget* parent)
    : QWidget(parent)
    , askLabel_(makeListColumnTitle(this, 0, L10n::ask().toUpper(), Qt::AlignLeft))
    , bidLabel_(makeListColumnTitle(this, 1, L10n::bid().toUpper(), Qt::AlignLeft))
    , expiryLabel_(makeListColumnTitle(this, 3, L10n::expiry(), Qt::AlignRight))
    , strikeLabel_(makeListColumnTitle(this, 4, strikeTitle, Qt::AlignRight))
    , bottomSeparator_(makeListColumnsSeparator(this))
{
}
