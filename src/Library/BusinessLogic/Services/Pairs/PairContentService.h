#pragma once

#include "Library/Constants/Errors/Single.h"
#include "Library/Constants/Pairs.h"

#include <QString>

#include <vector>

// The quotes of one pair family (currency pairs or precious metals), each wrapped in its
// K::Pairs::PairType case. Every stream issues its request when subscribed and delivers on the
// main thread.
class PairContentService
{
public:
    virtual ~PairContentService() = default;

    // The pairs quoted in the currency, in the service's order.
    virtual Single<std::vector<K::Pairs::PairType>> loadPairs(K::Pairs::Currency currency) = 0;
    virtual Single<K::Pairs::PairType> loadPair(const QString& id) = 0;
};
