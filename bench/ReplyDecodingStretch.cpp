// How long a large list reply holds the main thread: 20,000 warrants arrive as one reply body and
// are parsed and read into records as the content services do it (on the decoding thread), while
// a 1 ms timer ticks on the main thread. The figure is the longest stretch between two ticks,
// against the anchor of the same timer ticking with nothing else to do, in the same run. For
// comparison, the same body read on the main thread itself.
//
// Then the lists that are arranged after the reading (20,000 rows each: the most active warrants
// sorted by traded volume, the cryptocurrencies by name, the watchlist's sections by title, the
// search list sorted and indexed, the shares by price change): read and arranged on the decoding
// thread, as the services and list interactors do it, against read there and arranged on the
// main thread when it arrives.
//
// Prints, per case, the median over the rounds of the longest stretch (ms) and its ratio to the
// anchor's median.

#include "BigLists.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/Common/SortedProducts.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosScreenContentService.h"
#include "Library/BusinessLogic/Services/Warrants/MostActiveOrder.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchIndex.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int kWarrants = 20000;
constexpr int kRounds = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray warrantsBody()
{
    QByteArray json = "[";
    for (int i = 0; i < kWarrants; ++i) {
        const QByteArray n = QByteArray::number(i);
        json += (i > 0 ? "," : "") + QByteArray(R"({"Id":)") + QByteArray::number(5000000 + i) + R"(,"Title":"WARRANT )"
            + n + R"(","PriceBid":0.52,"PriceAsk":0.54,"PriceChangePct":0.031,"StrikeType":"Call","ISIN":"CH0)" + n
            + R"(","Name":"Call on Share )" + n
            + R"(","StrikeLevel":105,"ExerciseDate":1750000000,"Ratio":"10:1","PriceCurrency":"CHF",)"
              R"("Leverage":6.2,"TradedVolume":25000,"PriceDateTime":1700000000,"IsTop":true})";
    }
    return json + ']';
}

// The watchlist's nine sections, the warrants holding every row.
QByteArray watchlistBody(const QByteArray& warrants)
{
    return R"({"Warrants":)" + warrants
        + R"(,"MiniFutures":[],"Underlyings":[],"Etfs":[],"MutualFunds":[],"Indexes":[],"CurrencyPairs":[],)"
          R"("PreciousMetals":[],"Cryptos":[]})";
}

// The search list: the rows spread over the nine sections, with every searched field.
QByteArray searchBody()
{
    const char* const keys[] = { "Warrants", "MiniFutures",   "Underlyings",    "Etfs",   "MutualFunds",
                                 "Indexes",  "CurrencyPairs", "PreciousMetals", "Cryptos" };
    QByteArray sections[std::size(keys)];
    for (int i = 0; i < kWarrants; ++i) {
        const QByteArray n = QByteArray::number((i * 7919) % kWarrants);
        QByteArray& section = sections[std::size_t(i) % std::size(keys)];
        section += (section.isEmpty() ? "" : ",") + QByteArray(R"({"Id":)") + QByteArray::number(100000 + i)
            + R"(,"Valor":")" + QByteArray::number(1000000 + i) + R"(","ISIN":"CH)" + n + R"(","Ticker":"T)" + n
            + R"(","Title":"Zürich Alpine Holding )" + n + R"("})";
    }
    QByteArray json = "{";
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        json += (k > 0 ? ",\"" : "\"") + QByteArray(keys[k]) + "\":[" + sections[k] + ']';
    }
    return json + '}';
}

// Runs the main thread's event loop with a 1 ms timer from start() until finish is called, and
// gives the longest stretch between two ticks (or between the last tick and the end), in ms.
double longestStretch(const std::function<void(std::function<void()> finish)>& start)
{
    using Clock = std::chrono::steady_clock;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    Clock::time_point last = Clock::now();
    double longest = 0;
    const auto note = [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    QObject::connect(&tick, &QTimer::timeout, note);
    tick.start();
    bool finished = false;
    QTimer::singleShot(0, [&] {
        start([&] {
            finished = true;
            loop.quit();
        });
    });
    if (!finished) {
        loop.exec();
    }
    note();
    return longest;
}

// The arranged lists, kept as the screens keep them, and let go after each measure: the freeing
// of a list is no part of its arranging.
std::vector<std::shared_ptr<const void>>& kept()
{
    static std::vector<std::shared_ptr<const void>> lists;
    return lists;
}

template<typename T>
void keep(T list)
{
    kept().push_back(std::make_shared<const T>(std::move(list)));
}

// One list's two ways: read and arranged on the decoding thread, and read there but arranged on
// the main thread when it arrives.
struct ArrangedList {
    const char* name;
    std::function<void(std::function<void()>)> offThread;
    std::function<void(std::function<void()>)> arrangedOnMain;
    std::vector<double> offThreadStretches;
    std::vector<double> onMainStretches;
};

// The reply read with `reader` and arranged with `arrange` on the decoding thread, or only read
// there and arranged by the subscriber on the main thread.
template<typename Target, typename Arranged>
ArrangedList arrangedList(const char* name, const QByteArray& body,
                          std::function<Mapped<Target>(const QJsonValue&)> reader,
                          std::function<Arranged(Target)> arrange)
{
    const auto reply = [body] { return Single<JsonReply>::just(JsonReply(body)); };
    return { name,
             [=](std::function<void()> finish) {
                 ReplyMapping::readArranged<Target, Arranged>(reply(), reader, arrange)
                     .subscribe(
                         [finish](Arranged arranged) {
                             keep(std::move(arranged));
                             finish();
                         },
                         [finish](const ErrorBuilder&) { finish(); });
             },
             [=](std::function<void()> finish) {
                 ReplyMapping::read<Target>(reply(), reader)
                     .subscribe(
                         [finish, arrange](Target list) {
                             keep(arrange(std::move(list)));
                             finish();
                         },
                         [finish](const ErrorBuilder&) { finish(); });
             },
             {},
             {} };
}

template<typename Target>
std::function<Mapped<Target>(const QJsonValue&)> mapped(const NativeJSONMapper& mapper)
{
    return [mapper](const QJsonValue& json) { return mapper.map<Target>(json); };
}

template<typename Sections>
std::function<Mapped<Sections>(const QJsonValue&)> sections(const NativeJSONMapper& mapper)
{
    return
        [mapper](const QJsonValue& json) { return WatchlistContentServiceImpl::parseSections<Sections>(json, mapper); };
}

// The share list: read on the decoding thread, then sorted by price change there
// (SortedProducts) or on the main thread when it arrives.
ArrangedList sharesList(const NativeJSONMapper& mapper)
{
    using Shares = std::vector<UnderlyingDomainModel>;
    const auto reply = [body = biglists::sharesBody(kWarrants)] { return Single<JsonReply>::just(JsonReply(body)); };
    return { "shares by price change (sorted after the reading)",
             [=](std::function<void()> finish) {
                 ReplyMapping::map<Shares>(reply(), mapper)
                     .subscribe(
                         [finish](Shares list) {
                             SortedProducts<UnderlyingDomainModel>::sort(std::move(list), true)
                                 .subscribe(
                                     [finish](SortedProducts<UnderlyingDomainModel> sorted) {
                                         keep(std::move(sorted).rows(true));
                                         finish();
                                     },
                                     [finish](const ErrorBuilder&) { finish(); });
                         },
                         [finish](const ErrorBuilder&) { finish(); });
             },
             [=](std::function<void()> finish) {
                 ReplyMapping::map<Shares>(reply(), mapper)
                     .subscribe(
                         [finish](Shares list) {
                             ProductSorting::sort(list, true);
                             keep(std::move(list));
                             finish();
                         },
                         [finish](const ErrorBuilder&) { finish(); });
             },
             {},
             {} };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const QByteArray body = warrantsBody();
    std::vector<double> anchor;
    std::vector<double> offThread;
    std::vector<double> onThread;
    std::size_t records = 0;
    using Warrants = std::vector<WarrantDomainModel>;
    using Cryptos = std::vector<CryptoDTO>;
    std::vector<ArrangedList> lists;
    lists.push_back(arrangedList<Warrants, Warrants>("most active warrants by traded volume", body,
                                                     mapped<Warrants>(mapper), [](Warrants list) {
                                                         MostActiveOrder::sort(list);
                                                         return list;
                                                     }));
    lists.push_back(arrangedList<Cryptos, Cryptos>("cryptocurrencies by name", biglists::cryptosBody(kWarrants),
                                                   mapped<Cryptos>(mapper), [](Cryptos list) {
                                                       CryptosScreenContentService::sortByName(list);
                                                       return list;
                                                   }));
    lists.push_back(arrangedList<WatchlistItems, WatchlistItems>(
        "watchlist sections by title", watchlistBody(body), sections<WatchlistItems>(mapper), [](WatchlistItems items) {
            WatchlistContentServiceImpl::sortSections(items);
            return items;
        }));
    lists.push_back(arrangedList<WatchlistSearchItems, WatchlistSearchIndex>(
        "search list sorted and indexed", searchBody(), sections<WatchlistSearchItems>(mapper),
        [](WatchlistSearchItems items) { return WatchlistSearchIndex(std::move(items)); }));
    lists.push_back(sharesList(mapper));
    for (int round = 0; round < kRounds; ++round) {
        anchor.push_back(longestStretch([](std::function<void()> finish) { QTimer::singleShot(300, finish); }));
        offThread.push_back(longestStretch([&](std::function<void()> finish) {
            ReplyMapping::map<std::vector<WarrantDomainModel>>(Single<JsonReply>::just(JsonReply(body)), mapper)
                .subscribe(
                    [&records, finish](std::vector<WarrantDomainModel> list) {
                        records = list.size();
                        finish();
                    },
                    [finish](const ErrorBuilder&) { finish(); });
        }));
        onThread.push_back(longestStretch([&](const std::function<void()>& finish) {
            const Mapped<std::vector<WarrantDomainModel>> list
                = ReplyMapping::mapReply<std::vector<WarrantDomainModel>>(JsonReply(body), mapper);
            records = list ? list.value().size() : 0;
            finish();
        }));
        for (ArrangedList& list : lists) {
            list.offThreadStretches.push_back(longestStretch(list.offThread));
            kept().clear();
            list.onMainStretches.push_back(longestStretch(list.arrangedOnMain));
            kept().clear();
        }
    }
    const double base = median(anchor);
    std::printf("longest main-thread stretch while %d warrants arrive (%zu read), median of %d rounds:\n", kWarrants,
                records, kRounds);
    std::printf("  anchor (1 ms timer, nothing else): %.2f ms\n", base);
    std::printf("  read on the decoding thread:       %.2f ms  (%.2f x anchor)\n", median(offThread),
                median(offThread) / base);
    std::printf("  read on the main thread:           %.2f ms  (%.2f x anchor)\n", median(onThread),
                median(onThread) / base);
    for (const ArrangedList& list : lists) {
        const double off = median(list.offThreadStretches);
        const double on = median(list.onMainStretches);
        std::printf("%s (%d rows):\n", list.name, kWarrants);
        std::printf("  read and arranged on the decoding thread: %.2f ms  (%.2f x anchor)\n", off, off / base);
        std::printf("  arranged on the main thread:              %.2f ms  (%.2f x anchor)\n", on, on / base);
    }
    return 0;
}
