#pragma once

#include "Library/BusinessLogic/Services/Indices/IndicesServiceFactory.h"

// Makes the index services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class IndicesServiceFactoryImpl : public virtual IndicesServiceFactory
{
public:
    std::unique_ptr<IndicesContentService> makeIndicesContentService() override;
};
