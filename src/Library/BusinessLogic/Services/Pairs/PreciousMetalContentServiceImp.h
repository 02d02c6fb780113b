/*
 * Declares the precious metal side of PairContentService: it is built from a transport service and
 * a mapper, keeps both for its whole life, and hands out results only as PairType values, the same
 * shape as the other pair family.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/PreciousMetal/PreciousMetalTransportService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"

#include <memory>

class PreciousMetalContentServiceImp : public PairContentService
{
public:
    PreciousMetalContentServiceImp(std::shared_ptr<PreciousMetalTransportService> transportService,
                                   NativeJSONMapper mapper);

    Single<std::vector<K::Pairs::PairType>> loadPairs(K::Pairs::Currency currency) override;
    Single<K::Pairs::PairType> loadPair(const QString& id) override;

private:
    std::shared_ptr<PreciousMetalTransportService> transportService_;
    NativeJSONMapper mapper_;
};
