/*
 * Turns a stream of pair replies into a stream of PairType values: ReplyMapping decodes the body
 * as Record, or as a list of them, and a second step wraps the result. It keeps no state, so the
 * mapper comes with each call.
 */
#pragma once

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/Constants/Pairs.h"

#include <vector>

// Reads pair replies into the records of one family and wraps each record in its PairType case.
template<typename Record>
class PairReplyMapping
{
public:
    PairReplyMapping() = delete;

    static Single<std::vector<K::Pairs::PairType>> pairs(const Single<JsonReply>& reply, const NativeJSONMapper& mapper)
    {
        // Wrapping keeps order and count, so an empty list gives an empty vector.
        return ReplyMapping::map<std::vector<Record>>(reply, mapper).map([](std::vector<Record> records) {
            std::vector<K::Pairs::PairType> pairs;
            pairs.reserve(records.size());
            for (Record& record : records) {
                pairs.emplace_back(std::move(record));
            }
            return pairs;
        });
    }

    static Single<K::Pairs::PairType> pair(const Single<JsonReply>& reply, const NativeJSONMapper& mapper)
    {
        return ReplyMapping::map<Record>(reply, mapper).map([](Record record) {
            return K::Pairs::PairType(std::move(record));
        });
    }
};
