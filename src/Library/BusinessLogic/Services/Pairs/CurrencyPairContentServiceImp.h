/*
 * Declares the currency pair side of PairContentService: a transport service and a mapper are
 * handed in at construction and kept for the object's life, and both loads answer in the
 * interface's own types, so callers need no knowledge of the pair family.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/CurrencyPair/CurrencyPairTransportService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"

#include <memory>

class CurrencyPairContentServiceImp : public PairContentService
{
public:
    CurrencyPairContentServiceImp(std::shared_ptr<CurrencyPairTransportService> transportService,
                                  NativeJSONMapper mapper);

    Single<std::vector<K::Pairs::PairType>> loadPairs(K::Pairs::Currency currency) override;
    Single<K::Pairs::PairType> loadPair(const QString& id) override;

private:
    std::shared_ptr<CurrencyPairTransportService> transportService_;
    NativeJSONMapper mapper_;
};
