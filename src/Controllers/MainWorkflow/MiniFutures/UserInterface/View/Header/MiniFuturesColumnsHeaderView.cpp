#include "MiniFuturesColumnsHeaderView.h"

#include <L10n.h>

MiniFuturesColumnsHeaderView::MiniFuturesColumnsHeaderView(QWidget* parent)
    : ListColumnsHeaderView(L10n::financingLevel(), parent)
{
}
