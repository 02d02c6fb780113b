#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <QString>

#include <vector>

// The foreign indices, the two domestic index headers and single indices. Every stream issues
// its request when subscribed and delivers on the main thread.
class IndicesContentService
{
public:
    virtual ~IndicesContentService() = default;

    virtual Single<std::vector<IndexDomainModel>> loadExternalIndices() = 0;
    // The first index of the reply; an empty reply fails with the mapping error.
    virtual Single<IndexDomainModel> loadSMIIndex() = 0;
    virtual Single<IndexDomainModel> loadMidCapIndex() = 0;
    virtual Single<IndexDomainModel> loadIndex(const QString& id) = 0;
};
