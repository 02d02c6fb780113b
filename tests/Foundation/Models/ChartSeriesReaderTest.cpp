// A series read point by point from its body reads to what the whole body reads to, or is left to
// the whole body's reading.
#include "Library/BusinessLogic/Models/Markets/ChartSeriesReader.h"
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The body as the transport hands it on: room for the parser after its end.
QByteArray padded(const QByteArray& text)
{
    QByteArray body;
    ParsedJson::reserveWithPadding(body, text.size());
    body += text;
    return body;
}

// Points a minute apart, enough text for several runs of the reader.
QByteArray points(int count, const QByteArray& between = ",")
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? QByteArray() : between) + R"({"X":)" + QByteArray::number(1'700'000'000 + 60 * i) + R"(,"Y":)"
            + QByteArray::number(100 + (i % 977) * 0.25) + '}';
    }
    return text;
}

const QByteArray kTail = R"(,"XAxisInterval":3600,"Precision":2})";

} // namespace

TEST(ChartSeriesReaderTest, ReadsAsTheWholeBodyOrLeavesIt)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const QByteArray many = points(100'000); // about 3 MB: several runs
    const struct {
        QByteArray body;
        bool taken;
    } cases[] = {
        { "{\"Data\":[" + many + "]" + kTail, true },
        { "{\"Data\":[]" + kTail, true },
        { " {\"Precision\":3, \"Data\" : [ " + points(3, " ,\n ") + " ] ,\"XAxisInterval\":60} \n", true },
        // Members the series does not read, scalars in the points, zeros and other number forms.
        { R"({"Name":{"a":[1,{"b":null}]},"Data":[{"X":1,"Y":0.0,"V":"x"},{"Y":-0e-999,"X":2,"X":3},)"
          R"({"X":4,"Y":1E2}])"
              + kTail,
          true },
        // The points' own failures and forms: every outcome as the whole body's.
        { "{\"Data\":[" + many + R"(,{"X":-1,"Y":1}])" + kTail, false },
        { "{\"Data\":[" + many + R"(,{"X":1}])" + kTail, false },
        { "{\"Data\":[" + many + R"(,{"X":1,"Y":1e-400}])" + kTail, false },
        { R"({"Data":[{"X":1,"Y":0.0},{"X":2,"Y":0.0000000000000000000000000000000000001e-400}])" + kTail, false },
        { R"({"Data":[{"X":1,"Y":2,"Z":[1]}])" + kTail, false },
        { R"({"Data":[{"X":1,"Y":2},[]])" + kTail, false },
        { R"({"Data":[{"X":1,"Y":2},])" + kTail, false },
        { "{\"Data\":[" + points(100'000, " ") + "]" + kTail, false },
        { "{\"Data\":[" + many + "x]" + kTail, false },
        { "{\"Data\":[" + many + "]" + kTail + "x", false },
        { "{\"Data\":[" + many + "]" + kTail + "{}", false },
        // One series in the body, where the whole body's reading looks for it.
        { R"({"Data":[{"X":1,"Y":2}],"D\u0061ta":[])" + kTail, false },
        { R"({"Data":[{"X":1,"Y":2}],"Data":[{"X":3,"Y":4}])" + kTail, false },
        { R"({"Data":{"X":1,"Y":2})" + kTail, false },
        { R"({"Outer":{"Data":[{"X":1,"Y":2}]}})", false },
        { R"([{"Data":[{"X":1,"Y":2}]}])", false },
        { R"({"Data":[{"X":1,"Y":2}],"XAxisInterval":"60","Precision":2})", false },
        { "{\"Data\":[" + many + "]", false },
        { QByteArray(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.left(200).constData());
        const QByteArray body = padded(c.body);
        const std::optional<ChartDataDomainModel> read = ChartSeriesReader::read(body, mapper.decoder());
        EXPECT_EQ(read.has_value(), c.taken);
        if (read) {
            const Mapped<ChartDataDomainModel> whole = mapper.mapBody<ChartDataDomainModel>(body);
            ASSERT_TRUE(whole);
            EXPECT_EQ(*read, whole.value());
        }
    }
}

TEST(ChartSeriesReaderTest, LeavesABodyWithoutRoomAfterItsEnd)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const QByteArray text = "{\"Data\":[" + points(10) + "]" + kTail;
    EXPECT_FALSE(ChartSeriesReader::read(QByteArray::fromRawData(text.constData(), text.size()), mapper.decoder()));
    EXPECT_TRUE(ChartSeriesReader::read(padded(text), mapper.decoder()));
}

// A series whose list starts with no point is refused before the body is read whole, with the
// error the whole body's reading gives; any other body is left to that reading.
TEST(ChartSeriesReaderTest, RefusesAListThatStartsWithNoPoint)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const struct {
        QByteArray body;
        bool refused;
    } cases[] = {
        { R"({"Data":[0,0,0])" + kTail, true },
        { R"({"Data":[0,0,0]})", true },
        { R"({"Precision":2, "Data" : [ "x" ,{"X":1,"Y":2}],"XAxisInterval":60})", true },
        { R"({"Data":[null])" + kTail, true },
        { R"({"Data":[true])" + kTail, true },
        { R"({"D\u0061ta":[-1.5e3])" + kTail, true },
        // The first element is a point or a list, or there is none.
        { R"({"Data":[{"X":1,"Y":2},0])" + kTail, false },
        { R"({"Data":[[0]])" + kTail, false },
        { R"({"Data":[])" + kTail, false },
        { R"({"Data":0)" + kTail, false },
        // Which list is read, and whether the body reads at all, is for the whole reading.
        { R"({"Data":[0],"Data":[{"X":1,"Y":2}])" + kTail, false },
        { R"({"Data":[0],"D\u0061ta":[{"X":1,"Y":2}])" + kTail, false },
        { R"([{"Data":[0]}])", false },
        { R"({"Outer":{"Data":[0]}})", false },
        { R"({"Data":[0,0)", false },
        { R"({"Data":[0,0]})" + kTail, false },
        { R"({"Data":[0,01])" + kTail, false },
        // Forms only Qt's parser reads.
        { R"({"Data":[1.,0])" + kTail, false },
        { R"({"Data":[0],"Name":"\ud800")" + kTail, false },
        { "\xEF\xBB\xBF{\"Data\":[0]" + kTail, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.constData());
        const std::optional<DecodingError> refused = ChartSeriesReader::refusal(padded(c.body), mapper.decoder());
        ASSERT_EQ(refused.has_value(), c.refused);
        if (refused) {
            QJsonParseError error;
            const QJsonDocument whole = ParsedJson::readWithQt(c.body, &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError);
            const Decoded<ChartDataDomainModel> read = ChartDataDomainModel::decode(
                JsonView(QJsonValue(whole.object())), mapper.decoder());
            ASSERT_FALSE(read);
            EXPECT_EQ(*refused, read.error());
        }
    }
}
