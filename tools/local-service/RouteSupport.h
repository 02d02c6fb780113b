#pragma once

#include "DemoCatalog.h"
#include "Router.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the route handlers of the local service have in common: JSON replies, reading numbers,
// product ids, bodies and paging from a request, and finding the product a route names.
namespace RouteSupport {

constexpr int kDefaultPageSize = 20;

// Every product kind, for the routes that take any product.
extern const std::vector<DemoCatalog::Kind> kAllKinds;

std::int64_t nowSeconds();

// Compact JSON text of any value, a scalar without brackets.
QByteArray toJson(const QJsonValue& value);
void sendJson(httplib::Response& res, int status, const QJsonValue& value);
// A {"Message": ...} reply.
void sendError(httplib::Response& res, int status, const QString& message);

bool parseInteger(const std::string& text, qint64& out);
// A product id: a whole number from 0 to 999999.
std::optional<int> productIdOf(const std::string& text);
// Without surrounding blanks and in lower case.
std::string normalisedEmail(std::string email);

bool hasContentType(const httplib::Request& req, const char* type);
// The body as JSON; nothing when it is no JSON text.
std::optional<QJsonDocument> parseBody(const httplib::Request& req);
// The JSON body of a write: 415 without a JSON content type, 400 when it is not JSON of the
// expected kind (an object, or an array when wantArray).
std::optional<QJsonDocument> jsonBody(const httplib::Request& req, httplib::Response& res, bool wantArray,
                                      const QString& refusal);

// Reads "filter.pageNumber" and "filter.pageSize"; false when either is not a valid number.
bool readPaging(const httplib::Request& req, int& page, int& size);

template<typename T>
std::vector<T> pageOf(const std::vector<T>& items, int page, int size)
{
    const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(size);
    if (first >= items.size()) {
        return {};
    }
    const std::size_t last = std::min(items.size(), first + static_cast<std::size_t>(size));
    return std::vector<T>(items.begin() + static_cast<std::ptrdiff_t>(first),
                          items.begin() + static_cast<std::ptrdiff_t>(last));
}

// The product named by the route's first group if it is of one of the kinds; else a 404 reply.
std::optional<DemoCatalog::Product> productOf(const DemoCatalog& catalog, Router::Call& call,
                                              const std::vector<DemoCatalog::Kind>& kinds);

} // namespace RouteSupport
