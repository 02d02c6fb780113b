/*
 * Produces the five localized texts of a section's header. texts() gets the name from
 * sectionTitle() and chooses the two attribute titles by section, while the price and change
 * titles are common to all sections.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderViewModel.h"

#include <L10n.h>

namespace {

QString sectionTitle(WatchlistSection section)
{
    // Without a `default`, compilers can warn about an unhandled enumerator; the return below
    // covers values outside the enumeration.
    switch (section) {
    case WatchlistSection::underlying: return L10n::watchlistUnderlyingSectionTitle();
    case WatchlistSection::etf: return L10n::watchlistEtfSectionTitle();
    case WatchlistSection::mf: return L10n::watchlistMfSectionTitle();
    case WatchlistSection::warrant: return L10n::watchlistWarrantSectionTitle();
    case WatchlistSection::miniFuture: return L10n::watchlistMiniFuturesSectionTitle();
    case WatchlistSection::index: return L10n::watchlistIndexSectionTitle();
    case WatchlistSection::currencyPair: return L10n::watchlistCurrencyPairSectionTitle();
    case WatchlistSection::preciousMetal: return L10n::watchlistPreciousMetalSectionTitle();
    case WatchlistSection::crypto: return L10n::watchlistCryptosSectionTitle();
    }
    return {};
}

} // namespace

WatchlistHeaderItem WatchlistHeaderViewModel::texts(WatchlistSection section)
{
    WatchlistHeaderItem item;
    item.title = sectionTitle(section).toUpper();
    switch (section) {
    // Both attribute titles stay empty, matching the empty attribute texts of an index row.
    case WatchlistSection::index: break;
    case WatchlistSection::currencyPair:
    case WatchlistSection::preciousMetal:
    case WatchlistSection::crypto:
        item.firstAttributeTitle = L10n::high().toUpper();
        item.secondAttributeTitle = L10n::low().toUpper();
        break;
    // Shares, both fund kinds, warrants and mini-futures come here. A newly added section would
    // too, and get bid and ask titles unless it has its own case.
    default:
        item.firstAttributeTitle = L10n::bid().toUpper();
        item.secondAttributeTitle = L10n::ask().toUpper();
        break;
    }
    item.thirdAttributeTitle = L10n::price().toUpper();
    item.fourthAttributeTitle = L10n::warrantsHeaderChangesLabelText();
    return item;
}
