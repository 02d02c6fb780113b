#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Library/Constants/ProductEnumerations.h"

#include <functional>
#include <vector>

// The loads of one share list screen, chosen by the list type. Each starts at once and hands its
// result to onNext, or its error to onError, on the main thread; the loads are independent.
class UnderlyingsDataProvider
{
public:
    using ErrorHandler = std::function<void(ErrorBuilder)>;

    virtual ~UnderlyingsDataProvider() = default;

    virtual void loadUnderlyings(K::UnderlyingType type, std::function<void(std::vector<UnderlyingDomainModel>)> onNext,
                                 ErrorHandler onError)
        = 0;
    virtual void loadCandlesticks(K::UnderlyingType type,
                                  std::function<void(std::vector<CandlestickDomainModel>)> onNext, ErrorHandler onError)
        = 0;
    virtual void loadIndex(K::UnderlyingType type, std::function<void(IndexDomainModel)> onNext, ErrorHandler onError)
        = 0;
};
