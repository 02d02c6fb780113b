#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Library/Constants/ProductEnumerations.h"

#include <functional>
#include <vector>

// The loads of one fund list screen, chosen by the list type. Each starts at once and hands its
// result to onNext, or its error to onError, on the main thread; the loads are independent.
class FundsDataProvider
{
public:
    using ErrorHandler = std::function<void(ErrorBuilder)>;

    virtual ~FundsDataProvider() = default;

    virtual void loadFunds(K::FundType type, std::function<void(std::vector<FundDomainModel>)> onNext,
                           ErrorHandler onError)
        = 0;
    virtual void loadCandlesticks(K::FundType type, std::function<void(std::vector<CandlestickDomainModel>)> onNext,
                                  ErrorHandler onError)
        = 0;
    virtual void loadTitle(K::FundType type, std::function<void(TitleDomainModel)> onNext, ErrorHandler onError) = 0;
};
