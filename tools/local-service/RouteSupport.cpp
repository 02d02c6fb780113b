/*
 * Turns request text into checked values and results into JSON replies for the route handlers. The
 * number readers build on one another: parseInteger() is strict about the text, productIdOf() and
 * readPaging() add the ranges. jsonBody() and productOf() send the error reply themselves when
 * they return nothing, so a handler just returns; readPaging() and parseBody() only report failure
 * and leave the reply to the caller.
 */
#include "RouteSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cctype>
#include <charconv>

namespace RouteSupport {

namespace {

constexpr int kMaxPageSize = 500;
// Six digits at most, the width to which PriceFeed::topic() pads an id.
constexpr int kMaxProductId = 999999;

} // namespace

const std::vector<DemoCatalog::Kind> kAllKinds = { DemoCatalog::Kind::Index,        DemoCatalog::Kind::Share,
                                                   DemoCatalog::Kind::Etf,          DemoCatalog::Kind::MutualFund,
                                                   DemoCatalog::Kind::CurrencyPair, DemoCatalog::Kind::PreciousMetal,
                                                   DemoCatalog::Kind::Crypto,       DemoCatalog::Kind::Warrant,
                                                   DemoCatalog::Kind::MiniFuture };

std::int64_t nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

QByteArray toJson(const QJsonValue& value)
{
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    // A scalar: wrap it in an array and strip the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // "[true]" becomes "true"; the detour is needed because a QJsonDocument holds only an array or
    // an object at its top level.
    return wrapped.mid(1, wrapped.size() - 2);
}

void sendJson(httplib::Response& res, int status, const QJsonValue& value)
{
    res.status = status;
    res.set_content(toJson(value).toStdString(), "application/json; charset=utf-8");
}

void sendError(httplib::Response& res, int status, const QString& message)
{
    sendJson(res, status, QJsonObject { { "Message", message } });
}

bool parseInteger(const std::string& text, qint64& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Refuses empty text, a leading plus or blank, trailing characters and overflow. With "5x" out
    // is already 5 when false is returned, so callers must test the result first.
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::optional<int> productIdOf(const std::string& text)
{
    qint64 id = 0;
    // The range is tested on 64 bits, before the cast to int could change the value.
    if (!parseInteger(text, id) || id < 0 || id > kMaxProductId) {
        return std::nullopt;
    }
    return static_cast<int>(id);
}

std::string normalisedEmail(std::string email)
{
    // The unsigned char matters: isspace() is undefined for negative char values.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    email.erase(email.begin(), std::find_if(email.begin(), email.end(), notSpace));
    // base() of the reverse iterator points just past the last non-blank, so the erase takes only
    // the trailing blanks; " A@B " ends as "a@b".
    email.erase(std::find_if(email.rbegin(), email.rend(), notSpace).base(), email.end());
    std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) { return std::tolower(c); });
    return email;
}

bool hasContentType(const httplib::Request& req, const char* type)
{
    // A prefix test, so "application/json; charset=utf-8" passes too; upper and lower case count
    // as different.
    return req.get_header_value("Content-Type").rfind(type, 0) == 0;
}

std::optional<QJsonDocument> parseBody(const httplib::Request& req)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &error);
    if (error.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    return document;
}

std::optional<QJsonDocument> jsonBody(const httplib::Request& req, httplib::Response& res, bool wantArray,
                                      const QString& refusal)
{
    if (!hasContentType(req, "application/json")) {
        sendError(res, 415, QStringLiteral("A JSON body is expected"));
        return std::nullopt;
    }
    auto body = parseBody(req);
    if (!body || (wantArray ? !body->isArray() : !body->isObject())) {
        sendError(res, 400, refusal);
        return std::nullopt;
    }
    return body;
}

bool readPaging(const httplib::Request& req, int& page, int& size)
{
    qint64 number = 0, count = kDefaultPageSize;
    if (req.has_param("filter.pageNumber") && !parseInteger(req.get_param_value("filter.pageNumber"), number)) {
        return false;
    }
    if (req.has_param("filter.pageSize") && !parseInteger(req.get_param_value("filter.pageSize"), count)) {
        return false;
    }
    // page and size are written only after every test has passed. Pages count from 0, and the
    // largest offset, 100000 times 500, is 50 million.
    if (number < 0 || number > 100000 || count < 1 || count > kMaxPageSize) {
        return false;
    }
    page = static_cast<int>(number);
    size = static_cast<int>(count);
    return true;
}

std::optional<DemoCatalog::Product> productOf(const DemoCatalog& catalog, Router::Call& call,
                                              const std::vector<DemoCatalog::Kind>& kinds)
{
    std::optional<DemoCatalog::Product> product;
    if (const auto id = productIdOf(call.match[1].str())) {
        product = catalog.product(*id);
    }
    // A product of the wrong kind is treated like a missing one, so both get the same 404.
    if (product && std::find(kinds.begin(), kinds.end(), product->kind) == kinds.end()) {
        product.reset();
    }
    if (!product) {
        sendError(call.res, 404, QStringLiteral("No such product"));
    }
    return product;
}

} // namespace RouteSupport
