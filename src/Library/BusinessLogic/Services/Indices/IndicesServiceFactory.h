#pragma once

#include <memory>

class IndicesContentService;

// Makes the index services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class IndicesServiceFactory
{
public:
    virtual ~IndicesServiceFactory() = default;

    virtual std::unique_ptr<IndicesContentService> makeIndicesContentService() = 0;
};
