#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Watchlist/WatchlistTransportService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

#include <functional>
#include <memory>

class WatchlistContentServiceImpl : public WatchlistContentService
{
public:
    WatchlistContentServiceImpl(std::shared_ptr<WatchlistTransportService> transportService, NativeJSONMapper mapper);

    Single<WatchlistItems> loadWatchlist() override;
    Single<QJsonValue> addToWatchlist(const QString& id) override;
    Single<QJsonValue> removeFromWatchlist(const QString& id) override;
    Single<WatchlistSearchItems> loadSearchItems() override;
    Single<WatchlistSearchIndex> loadSearchIndex() override;
    Single<WatchlistItems> loadWatchlistWithoutForbiddenHandling() override;

    // Reads the nine sections of a watchlist or product-list reply ("Warrants", "MiniFutures",
    // "Underlyings", "Etfs", "MutualFunds", "Indexes", "CurrencyPairs", "PreciousMetals",
    // "Cryptos", in that order), each a JSON array of records. The first section that is
    // missing or does not decode fails the whole reply with the mapping error.
    template<typename Sections>
    Mapped<Sections> parseSections(const QJsonValue& reply) const
    {
        return parseSections<Sections>(reply, mapper_);
    }
    template<typename Sections>
    static Mapped<Sections> parseSections(const QJsonValue& reply, const NativeJSONMapper& mapper);

    // Each section sorted by title, as loadWatchlist() delivers it.
    static void sortSections(WatchlistItems& items);

private:
    // parseSections() with the service's mapper, for the decoding thread.
    template<typename Sections>
    std::function<Mapped<Sections>(const QJsonValue&)> sectionsReader() const
    {
        return [mapper = mapper_](const QJsonValue& reply) { return parseSections<Sections>(reply, mapper); };
    }

    std::shared_ptr<WatchlistTransportService> transportService_;
    NativeJSONMapper mapper_;
};

template<typename Sections>
Mapped<Sections> WatchlistContentServiceImpl::parseSections(const QJsonValue& reply, const NativeJSONMapper& mapper)
{
    const QJsonObject object = reply.toObject();
    Sections sections;
    std::optional<ErrorBuilder> failure;
    auto read = [&](const char* key, auto& section) {
        if (failure) {
            return;
        }
        using Section = std::decay_t<decltype(section)>;
        // Only parsed JSON qualifies: a section given as a JSON text is not a list.
        Mapped<Section> mapped = mapper.mapJsonObject<Section>(object.value(QLatin1String(key)));
        if (!mapped) {
            failure = std::move(mapped).error();
            return;
        }
        section = std::move(mapped).value();
    };
    read("Warrants", sections.warrants);
    read("MiniFutures", sections.miniFutures);
    read("Underlyings", sections.underlyings);
    read("Etfs", sections.etf);
    read("MutualFunds", sections.mf);
    read("Indexes", sections.indices);
    read("CurrencyPairs", sections.currencyPairs);
    read("PreciousMetals", sections.preciousMetals);
    read("Cryptos", sections.cryptos);
    if (failure) {
        return std::move(*failure);
    }
    return sections;
}
