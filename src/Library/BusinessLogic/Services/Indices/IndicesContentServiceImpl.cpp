/*
 * Turns the index requests of the transport service into streams of domain models. The foreign
 * indices are mapped as a list and a single index as one record, while the two domestic headers
 * arrive as lists and go through firstIndex, which reduces them to one index.
 */
#include "Library/BusinessLogic/Services/Indices/IndicesContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

IndicesContentServiceImpl::IndicesContentServiceImpl(std::shared_ptr<IndicesTransportService> transportService,
                                                     NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<IndexDomainModel>> IndicesContentServiceImpl::loadExternalIndices()
{
    return ReplyMapping::map<std::vector<IndexDomainModel>>(transportService_->loadExternalIndices(), mapper_);
}

Single<IndexDomainModel> IndicesContentServiceImpl::loadSMIIndex()
{
    return firstIndex(transportService_->loadSMIIndex());
}

Single<IndexDomainModel> IndicesContentServiceImpl::loadMidCapIndex()
{
    return firstIndex(transportService_->loadMidCapIndex());
}

Single<IndexDomainModel> IndicesContentServiceImpl::loadIndex(const QString& id)
{
    // This reply is read as one record, not as a list, so it must not go through firstIndex.
    return ReplyMapping::map<IndexDomainModel>(transportService_->loadIndex(id), mapper_);
}

// Maps the reply to a list and then keeps its first element: a reply with the indices A and B
// yields A, and B is dropped.
Single<IndexDomainModel> IndicesContentServiceImpl::firstIndex(const Single<JsonReply>& reply) const
{
    return ReplyMapping::map<std::vector<IndexDomainModel>>(reply, mapper_)
        .flatMap([](std::vector<IndexDomainModel> indices) {
            // This check has to come before front(), which is undefined on an empty vector.
            if (indices.empty()) {
                return Single<IndexDomainModel>::failure(ErrorBuilder(K::ErrorsConstant::mappingError));
            }
            // The lambda owns its vector, so the element can be moved out instead of copied.
            return Single<IndexDomainModel>::just(std::move(indices.front()));
        });
}
