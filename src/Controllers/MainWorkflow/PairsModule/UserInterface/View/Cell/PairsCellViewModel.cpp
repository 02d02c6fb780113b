/*
 * Merges one live update into the pair's record and notes whether it changed anything.
 */
#include "PairsCellViewModel.h"

void PairsCellViewModel::update(const ProductUpdateModel& update, const QDateTime& now)
{
    PairQuoteFields& record = K::Pairs::fields(item);
    // Compared before the record is overwritten. An update without a price time counts as a change
    // even if its numbers are equal.
    isUpdated = update.priceChangePct != record.priceChangePct || update.lastTraded != record.lastTraded
        || !update.priceUpdate || *update.priceUpdate != record.priceDateTime;
    record.priceChangePct = update.priceChangePct;
    record.lastTraded = update.lastTraded;
    record.priceDateTime = update.priceUpdate.value_or(now);
}
