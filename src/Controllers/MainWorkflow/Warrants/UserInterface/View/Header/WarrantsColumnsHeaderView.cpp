/*
 * Hands the translated strike title to the shared column header, which does the rest.
 */
#include "WarrantsColumnsHeaderView.h"

#include <L10n.h>

WarrantsColumnsHeaderView::WarrantsColumnsHeaderView(QWidget* parent)
    : ListColumnsHeaderView(L10n::strike(), parent)
{
}
