#pragma once

#include <QVariantMap>

struct NewsDomainModel;
struct UnderlyingDomainModel;
struct WarrantDomainModel;

// Turns records into the item dictionaries the watch reads, in which every key and every value
// is text.
class WatchAppDataAdapter
{
public:
    virtual ~WatchAppDataAdapter() = default;

    // A share of the watchlist: title, price (0.0 without one), change, bid, ask, product type "0".
    virtual QVariantMap makeItem(const UnderlyingDomainModel& underlying) const = 0;
    // A warrant of the watchlist: as a share, with product type "1".
    virtual QVariantMap makeItem(const WarrantDomainModel& warrant) const = 0;
    // A news item: id, headline, text, publish date, and "true" or "false" for read.
    virtual QVariantMap makeItem(const NewsDomainModel& news) const = 0;
};
