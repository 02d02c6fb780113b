// A reply of numbers where records are expected is refused before it is read whole: the parsed
// tree of 16,000,000 numbers would be many times the body's 32 MB.
#include "Services/Network/LocalServiceFixture.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"
#include "support/HeapPeak.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The body as the transport hands it on: grown piece by piece with room for the parser after it.
QByteArray body(const QByteArray& head, int numbers, const QByteArray& tail)
{
    QByteArray text;
    ParsedJson::reserveWithPadding(text, head.size() + 2 * qsizetype(numbers) + tail.size());
    text += head;
    for (int i = 0; i < numbers; ++i) {
        text += i == 0 ? "0" : ",0";
    }
    return text + tail;
}

} // namespace

TEST(ReplyShapeMemoryTest, NumbersWhereRecordsAreExpectedAreRefusedUnread)
{
    if (!HeapPeak::available()) {
        GTEST_SKIP() << "needs the address sanitizer's allocator to read the heap's peak";
    }
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const struct {
        const char* route;
        QByteArray body;
        std::function<std::optional<ErrorBuilder>(const QByteArray&)> read;
    } cases[] = {
        { "performance series", body(R"({"Data":[)", 16'000'000, "]}"),
          [&mapper](const QByteArray& reply) {
              return awaitEvent(PerformanceContentServiceImpl::drawableSeries(Single<JsonReply>::just(JsonReply(reply)),
                                                                              mapper))
                  .error;
          } },
        { "share list", body("[", 16'000'000, "]"),
          [&mapper](const QByteArray& reply) {
              return awaitEvent(ReplyMapping::map<std::vector<UnderlyingDomainModel>>(
                                    Single<JsonReply>::just(JsonReply(reply)), mapper))
                  .error;
          } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        ASSERT_LT(c.body.size(), NetworkTransport::kMaxReplyBodyBytes);
        const HeapPeak peak;
        const std::optional<ErrorBuilder> error = c.read(c.body);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->is(K::ErrorsConstant::mappingError));
        EXPECT_LT(peak.bytes(), 4 * 1024 * 1024);
    }
}
