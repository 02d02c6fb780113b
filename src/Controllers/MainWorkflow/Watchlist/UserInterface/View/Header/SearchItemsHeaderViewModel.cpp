/*
 * Supplies the localized title of the search results, capitalized before the colon.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderViewModel.h"

#include <L10n.h>

QString SearchItemsHeaderViewModel::searchResultsTitle()
{
    return L10n::watchlistSearchResults().toUpper() + QLatin1Char(':');
}
