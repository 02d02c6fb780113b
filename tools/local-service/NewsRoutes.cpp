/*
 * Answers the news routes from the catalogue's shared items and two id sets kept per user,
 * readNews and deletedNews. Opening an item adds its id to the first set, deleting it adds its id
 * to the second; the catalogue itself is left alone, so other users still see the item. The list
 * and both item routes skip what the caller has deleted, so a second delete of the same item gets
 * a 404.
 */
#include "RouteGroups.h"

#include "RouteSupport.h"
#include "WireFormat.h"

#include <set>

using namespace RouteSupport;

namespace {

using Access = Router::Access;
using Call = Router::Call;
using NewsItem = DemoCatalog::NewsItem;

void newsList(const ServiceState& state, Call& call)
{
    int page = 0, size = kDefaultPageSize;
    if (!readPaging(call.req, page, size)) {
        sendError(call.res, 400, QStringLiteral("Invalid value of filter.pageNumber or filter.pageSize"));
        return;
    }
    std::set<int> products;
    if (call.req.has_param("filter.productIds")) {
        const QString text = QString::fromStdString(call.req.get_param_value("filter.productIds"));
        // Empty parts are skipped, so "5,,7" gives 5 and 7, while one bad part refuses the whole
        // request.
        for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto id = productIdOf(part.trimmed().toStdString());
            if (!id) {
                sendError(call.res, 400, QStringLiteral("Invalid value of filter.productIds"));
                return;
            }
            products.insert(*id);
        }
    }
    std::vector<NewsItem> items;
    for (const auto& item : state.catalog.news()) {
        // No product ids means no filter; otherwise one shared id is enough.
        const bool about = products.empty()
            || std::any_of(item.productIds.begin(), item.productIds.end(), [&](int id) { return products.count(id); });
        if (about && !call.user->deletedNews.count(item.id)) {
            items.push_back(item);
        }
    }
    QJsonArray array;
    // Paging comes after filtering, so deleted items leave no gaps in a page.
    for (const auto& item : pageOf(items, page, size)) {
        array.append(WireFormat::news(item, call.user->readNews.count(item.id) > 0));
    }
    sendJson(call.res, 200, array);
}

// The news item named by the route's first group unless the caller deleted it; else a 404 reply.
std::optional<NewsItem> newsItem(const ServiceState& state, Call& call)
{
    // The route accepts a digit string of any length; one beyond the id range, such as 1000000,
    // leaves id empty and ends in the 404.
    const auto id = productIdOf(call.match[1].str());
    for (const auto& item : state.catalog.news()) {
        if (id && item.id == *id && !call.user->deletedNews.count(item.id)) {
            return item;
        }
    }
    sendError(call.res, 404, QStringLiteral("No such news item"));
    return std::nullopt;
}

} // namespace

void registerNewsRoutes(Router& router, ServiceState& state)
{
    router.add("GET", "/api/News", Access::Subscriber, [&state](Call& call) { newsList(state, call); });
    router.add("GET", "/api/News/(\\d+)", Access::Subscriber, [&state](Call& call) {
        if (const auto item = newsItem(state, call)) {
            call.user->readNews.insert(item->id);
            sendJson(call.res, 200, WireFormat::news(*item, true));
        }
    });
    router.add("DELETE", "/api/News/(\\d+)", Access::Subscriber, [&state](Call& call) {
        if (const auto item = newsItem(state, call)) {
            call.user->deletedNews.insert(item->id);
            sendJson(call.res, 200, QJsonObject {});
        }
    });
}
