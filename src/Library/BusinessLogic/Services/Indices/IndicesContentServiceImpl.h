/*
 * Implements the index streams over one transport service and one mapper, which the loads share.
 * It stores no reply, so the header indices are requested anew on each subscription.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Indices/IndicesTransportService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"

#include <memory>

class IndicesContentServiceImpl : public IndicesContentService
{
public:
    IndicesContentServiceImpl(std::shared_ptr<IndicesTransportService> transportService, NativeJSONMapper mapper);

    Single<std::vector<IndexDomainModel>> loadExternalIndices() override;
    Single<IndexDomainModel> loadSMIIndex() override;
    Single<IndexDomainModel> loadMidCapIndex() override;
    Single<IndexDomainModel> loadIndex(const QString& id) override;

private:
    /* Takes the transport's stream before it is mapped, so that both header loads share one rule
       for picking the index and for an empty list. */
    Single<IndexDomainModel> firstIndex(const Single<JsonReply>& reply) const;

    std::shared_ptr<IndicesTransportService> transportService_;
    NativeJSONMapper mapper_;
};
