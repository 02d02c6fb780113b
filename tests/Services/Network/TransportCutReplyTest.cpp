// A reply whose body ends before it should (shorter than its announced length, or chunks without
// the last) fails like a dropped connection; a complete body that is empty or no JSON still gives
// the empty list.
#include "LocalServiceFixture.h"

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"

#include <QJsonArray>

namespace {

using TransportCutReplyTest = LocalServiceTest;

// Sends one request per case to the local service, which is first told what body to answer with
// and, for some cases, to break it off early. A cut body must surface as a client error that is
// not a time-out, while a complete body must arrive as a list, even if empty or unreadable.
TEST_F(TransportCutReplyTest, ACutBodyFailsAndACompleteOneIsDelivered)
{
    const QByteArray list = R"([{"Id":"1","Title":"One"},{"Id":"2","Title":"Two"},{"Id":"3","Title":"Three"}])";
    const struct {
        const char* name;
        QByteArray body;
        // When set, false cuts a reply that announced its length and true cuts a chunked one.
        std::optional<bool> cutChunked; // none: sent whole
        std::optional<int> rows;        // none: fails
    } cases[] = {
        { "whole list", list, std::nullopt, 3 },
        { "cut after its announced length", list, false, std::nullopt },
        { "cut in chunks", list, true, std::nullopt },
        { "complete and empty", QByteArray(), std::nullopt, 0 },
        { "complete, no JSON", "<html>maintenance</html>", std::nullopt, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/api/CutReply");
        ASSERT_EQ(service_
                      ->control("POST", "/_control/fault",
                                { { "path", path }, { "status", 200 }, { "body", QString::fromUtf8(c.body) } })
                      .status,
                  200);
        // The cut is a second rule on the same path, added to the fault that supplies the body.
        if (c.cutChunked) {
            ASSERT_EQ(
                service_->control("POST", "/_control/cut", { { "path", path }, { "chunked", *c.cutChunked } }).status,
                200);
        }
        auto transport = std::make_shared<NetworkTransport>(service_->httpsBaseUrl());
        // The leading slash is dropped, giving "api/CutReply", because the base address already
        // ends with one.
        const StreamEvent<QJsonValue> event = awaitEvent(transport->requestWith(
            path.mid(1), HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, false, false));
        ASSERT_TRUE(event.arrived());
        if (!c.rows) {
            ASSERT_TRUE(event.error) << "a cut body was delivered as a reply";
            // Only the domain is compared, so the code and text given to clientError here do not
            // matter.
            EXPECT_EQ(event.error->domain(), NetworkTransport::clientError(0, QString()).domain())
                << "a client failure";
            EXPECT_FALSE(NetworkTransport::isTimeoutError(*event.error));
            continue;
        }
        ASSERT_TRUE(event.value);
        // The unreadable HTML counts as zero rows, just like the empty body.
        EXPECT_EQ(event.value->toArray().size(), *c.rows);
    }
}

} // namespace
