// Decoding of list replies into records, next to a bare JSON parse of the same bytes.
// Goal: parsing and decoding a 1,000-record list costs at most 1.5 times parsing it (the
// "vs_bare_parse" counter of the DecodeRecords benchmarks).
// Goal: reading a 1,000-record reply body into records, as the reply decoding does, costs at most
// 3 times a simdjson parse of the same bytes that copies every value out (strings into QString,
// numbers into doubles): the "vs_simdjson_copy" counter of the ReplyBody benchmarks.

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonForm.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int recordCount = 1000;

QByteArray shareList()
{
    QByteArray json = "[";
    for (int i = 0; i < recordCount; ++i) {
        if (i > 0) {
            json += ',';
        }
        const QByteArray n = QByteArray::number(i);
        json += R"({"Id":)" + QByteArray::number(100000 + i) + R"(,"Title":"Share )" + n + R"(","Name":"Share )" + n
            + R"( Holding AG","PriceAsk":)" + QByteArray::number(100.25 + i) + R"(,"PriceBid":)"
            + QByteArray::number(100.05 + i) + R"(,"PriceChangePct":-0.0123,"Valor":"1234)" + n + R"(","Ticker":"SH)"
            + n + R"(","ISIN":"CH00012345)" + n
            + R"(","MaxLastTraded":110.5,"MinLastTraded":95.25,"PriceAskVolume":1500,"PriceBidVolume":2300,)"
              R"("PriceChangeAbs":-1.25,"PriceSettled":101.5,"Open":100.75,"ImpliedVolatility":0.21,"PriceCurrency":"CHF",)"
              R"("LastTraded":100.15,"PriceDateTime":1700000000.5,"TopWarrantsCount":12,"IsInWatchList":false,)"
              R"("NotificationReceived":true,"PriceBidMaxYear":130.5,"PriceBidMaxYearDate":1690000000,)"
              R"("PriceBidMinYear":80.25,"PriceBidMinYearDate":1680000000,"YTDPerformance":0.0825})";
    }
    return json + ']';
}

QByteArray warrantList()
{
    QByteArray json = "[";
    for (int i = 0; i < recordCount; ++i) {
        if (i > 0) {
            json += ',';
        }
        const QByteArray n = QByteArray::number(i);
        json += R"({"Id":)" + QByteArray::number(5000000 + i) + R"(,"Title":"WARRANT )" + n
            + R"(","PriceBid":0.52,"PriceAsk":0.54,"PriceChangePct":0.031,"Category":)" + QByteArray::number(1 + i % 3)
            + R"(,"StrikeType":"Call","ISIN":"CH09876543)" + n + R"(","Name":"Call on Share )" + n + R"(","Ticker":"WA)"
            + n + R"(","Valor":"9876)" + n
            + R"(","PriceAskVolume":100000,"PriceBidVolume":100000,"PriceChangeAbs":0.016,"StrikeLevel":105,)"
              R"("ExerciseDate":1750000000,"PriceSettled":0.51,"Ratio":"10:1","UnderlyingCoverRatio":1.5,)"
              R"("ImpliedVolatility":0.24,"Delta":0.55,"PriceCurrency":"CHF","Leverage":6.2,"Gearing":19.1,)"
              R"("DistanceToStrikePct":4.8,"LastTraded":0.53,"TradedVolume":25000,"PriceDateTime":1700000000,)"
              R"("IsInWatchList":false,"IsTop":true,"NotificationReceived":false,"ParentName":"Share )"
            + n
            + R"(","BarrierLevel":90,"BarrierUpperLevel":120,"EventsInRange":3,"TradingDaysToMaturity":140,)"
              R"("PaymentCapLevel":2,"PaymentAmount":1,"CompanyName":"Bank","PriceBidMaxYear":0.9,)"
              R"("PriceBidMaxYearDate":1690000000,"PriceBidMinYear":0.2,"PriceBidMinYearDate":1680000000,)"
              R"("YTDPerformance":0.15,"ExtendedTradingHoursFlag":true})";
    }
    return json + ']';
}

void bareParse(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}

// CPU time of the calling thread, in seconds: unlike the wall clock, it leaves out the time the
// thread waits while other work runs on a busy machine.
double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Each iteration runs the anchor on the same bytes outside the timed part, then the measured
// reading inside it; the counter is the thread time of the reading over that of the anchor.
template<typename Anchor, typename Reading>
void sideBySide(benchmark::State& state, const QByteArray& bytes, const char* counter, Anchor anchor, Reading reading)
{
    double anchored = 0;
    double read = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double anchorStart = threadSeconds();
        anchor();
        anchored += threadSeconds() - anchorStart;
        state.ResumeTiming();

        const double start = threadSeconds();
        auto records = reading();
        read += threadSeconds() - start;
        if (!records || records.value().size() != size_t(recordCount)) {
            state.SkipWithError("the list did not decode");
            break;
        }
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    if (anchored > 0) {
        state.counters[counter] = read / anchored;
    }
}

// Parse and decode into records: what the mapper's text path does after taking the UTF-8 bytes.
// Each iteration also parses the same bytes bare, outside the timed part, and the counter
// "vs_bare_parse" is the thread time of parse and decode over that of the bare parse: measured
// side by side, the ratio holds however busy the machine is.
template<typename Record>
void decodeRecords(benchmark::State& state, const QByteArray& bytes)
{
    const JSONDecoder decoder = JSONDecoder::secondsSince1970();
    sideBySide(
        state, bytes, "vs_bare_parse",
        [&bytes] {
            QJsonDocument document = QJsonDocument::fromJson(bytes);
            benchmark::DoNotOptimize(document);
        },
        [&] {
            const QJsonDocument document = QJsonDocument::fromJson(bytes);
            return JsonForm<std::vector<Record>>::decode(QJsonValue(document.array()), decoder);
        });
}

// The whole text path of the mapper, from a text.
template<typename Record>
void mapperTextPath(benchmark::State& state, const QByteArray& bytes)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const QString text = QString::fromUtf8(bytes);
    for (auto _ : state) {
        Mapped<std::vector<Record>> records = mapper.mapJsonString<std::vector<Record>>(text);
        if (!records) {
            state.SkipWithError("the list did not map");
            break;
        }
        benchmark::DoNotOptimize(records);
    }
}

// The anchor: simdjson parses the bytes and every value is copied out, texts into QString and
// numbers into doubles, keys left in place.
std::size_t simdjsonParseAndCopy(simdjson::dom::parser& parser, const QByteArray& bytes, std::vector<QString>& texts,
                                 std::vector<double>& numbers)
{
    texts.clear();
    numbers.clear();
    simdjson::dom::element root;
    if (parser.parse(bytes.constData(), size_t(bytes.size())).get(root) != simdjson::SUCCESS) {
        return 0;
    }
    const auto copy = [&](const auto& self, const simdjson::dom::element& element) -> void {
        switch (element.type()) {
        case simdjson::dom::element_type::ARRAY:
            for (const simdjson::dom::element child : simdjson::dom::array(element)) {
                self(self, child);
            }
            break;
        case simdjson::dom::element_type::OBJECT:
            for (const simdjson::dom::key_value_pair member : simdjson::dom::object(element)) {
                self(self, member.value);
            }
            break;
        case simdjson::dom::element_type::STRING: {
            const std::string_view text(element);
            texts.push_back(QString::fromUtf8(text.data(), qsizetype(text.size())));
            break;
        }
        case simdjson::dom::element_type::INT64: numbers.push_back(double(int64_t(element))); break;
        case simdjson::dom::element_type::UINT64: numbers.push_back(double(uint64_t(element))); break;
        case simdjson::dom::element_type::DOUBLE: numbers.push_back(double(element)); break;
        case simdjson::dom::element_type::BOOL: numbers.push_back(bool(element) ? 1 : 0); break;
        case simdjson::dom::element_type::NULL_VALUE: break;
        }
    };
    copy(copy, root);
    return texts.size() + numbers.size();
}

// A reply body read into records as the reply decoding reads it (NativeJSONMapper::mapBody), with
// the simdjson parse-and-copy of the same bytes measured side by side, outside the timed part:
// "vs_simdjson_copy" is the thread time of the reading over that of the anchor.
template<typename Record>
void replyBody(benchmark::State& state, const QByteArray& bytes)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    simdjson::dom::parser parser;
    std::vector<QString> texts;
    std::vector<double> numbers;
    sideBySide(
        state, bytes, "vs_simdjson_copy",
        [&] { benchmark::DoNotOptimize(simdjsonParseAndCopy(parser, bytes, texts, numbers)); },
        [&] { return mapper.mapBody<std::vector<Record>>(bytes); });
}

const QByteArray& shares()
{
    static const QByteArray bytes = shareList();
    return bytes;
}

const QByteArray& warrants()
{
    static const QByteArray bytes = warrantList();
    return bytes;
}

void BM_Shares_BareParse(benchmark::State& state)
{
    bareParse(state, shares());
}
void BM_Shares_DecodeRecords(benchmark::State& state)
{
    decodeRecords<UnderlyingDomainModel>(state, shares());
}
void BM_Shares_MapperTextPath(benchmark::State& state)
{
    mapperTextPath<UnderlyingDomainModel>(state, shares());
}
void BM_Warrants_BareParse(benchmark::State& state)
{
    bareParse(state, warrants());
}
void BM_Warrants_DecodeRecords(benchmark::State& state)
{
    decodeRecords<WarrantDomainModel>(state, warrants());
}
void BM_Warrants_MapperTextPath(benchmark::State& state)
{
    mapperTextPath<WarrantDomainModel>(state, warrants());
}

void BM_Shares_ReplyBody(benchmark::State& state)
{
    replyBody<UnderlyingDomainModel>(state, shares());
}
void BM_Warrants_ReplyBody(benchmark::State& state)
{
    replyBody<WarrantDomainModel>(state, warrants());
}

BENCHMARK(BM_Shares_BareParse)->Unit(benchmark::kMillisecond);
// With --benchmark_repetitions, the least of the repetitions is reported next to their median.
double least(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_Shares_DecodeRecords)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", least);
BENCHMARK(BM_Shares_MapperTextPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Warrants_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Warrants_DecodeRecords)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", least);
BENCHMARK(BM_Warrants_MapperTextPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shares_ReplyBody)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", least);
BENCHMARK(BM_Warrants_ReplyBody)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", least);

} // namespace

BENCHMARK_MAIN();
