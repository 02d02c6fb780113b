#include "RouteGroups.h"

#include "PriceFeed.h"
#include "RouteSupport.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

using namespace RouteSupport;

namespace {

using Access = Router::Access;
using Call = Router::Call;

const char* const kRoles[] = { "NotRegistered", "NotConfirmed", "Subscriber" };

// Control bodies are JSON objects; an empty body counts as {}.
std::optional<QJsonObject> object(Call& call)
{
    if (call.req.body.empty()) {
        return QJsonObject {};
    }
    const auto body = parseBody(call.req);
    if (!body || !body->isObject()) {
        sendError(call.res, 400, QStringLiteral("A JSON object is expected"));
        return std::nullopt;
    }
    return body->object();
}

void ok(Call& call)
{
    sendJson(call.res, 200, QJsonObject { { "ok", true } });
}

// The body's whole number from 0 to max under key (0 when missing); none, after a 400 reply,
// for anything else.
std::optional<std::int64_t> wholeNumber(Call& call, const char* key, std::int64_t max)
{
    const auto body = object(call);
    if (!body) {
        return std::nullopt;
    }
    const double value = body->value(QLatin1StringView(key)).toDouble(0);
    if (value < 0 || value > double(max) || value != std::floor(value)) {
        sendError(call.res, 400,
                  QStringLiteral("\"%1\" must be a whole number from 0 to %2").arg(QLatin1StringView(key)).arg(max));
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// Reads a fault rule's body and hands its method, path and count to arm; false (after a 400
// reply) when the body is no object or names no path.
// The longest body a fault rule repeats a piece into.
constexpr std::size_t kMaxRepeatedBody = 256 * 1024 * 1024;

bool rule(Call& call, const std::function<void(const QJsonObject&, const std::string&, const std::string&, int)>& arm)
{
    const auto body = object(call);
    if (!body) {
        return false;
    }
    const std::string path = body->value("path").toString().toStdString();
    if (path.empty()) {
        sendError(call.res, 400, QStringLiteral("\"path\" is missing"));
        return false;
    }
    arm(*body, body->value("method").toString().toStdString(), path, body->value("count").toInt(1));
    return true;
}

void publish(PriceFeed& feed, Call& call)
{
    const auto body = object(call);
    if (!body) {
        return;
    }
    if (!feed.isRunning()) {
        sendError(call.res, 409, QStringLiteral("The feed is stopped"));
        return;
    }
    if (body->contains("productId")) {
        if (!feed.publishProduct(body->value("productId").toInt(-1))) {
            sendError(call.res, 404, QStringLiteral("No such product"));
            return;
        }
        ok(call);
        return;
    }
    // "frames" as texts, or "base64Frames" for bytes that are no valid UTF-8.
    const bool base64 = body->contains("base64Frames");
    std::vector<std::string> frames;
    for (const QJsonValue& frame : body->value(base64 ? "base64Frames" : "frames").toArray()) {
        if (!frame.isString()) {
            frames.clear();
            break;
        }
        frames.push_back(base64 ? QByteArray::fromBase64(frame.toString().toLatin1()).toStdString()
                                : frame.toString().toStdString());
    }
    if (frames.empty()) {
        sendError(call.res, 400, QStringLiteral("\"frames\", \"base64Frames\" or \"productId\" is expected"));
        return;
    }
    feed.publish(std::move(frames));
    ok(call);
}

// The filler of a long reply: the bytes of ["xxx...x"] from offset on, for a body of total bytes
// (endless when total is none), at most length of them. A body of four bytes or more is a JSON
// list of one text.
std::string filler(std::size_t offset, std::size_t length, std::optional<std::size_t> total)
{
    std::string piece(length, 'x');
    if (total && *total >= 4) {
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t at = offset + i;
            if (at == 0) {
                piece[i] = '[';
            } else if (at == 1 || at == *total - 2) {
                piece[i] = '"';
            } else if (at == *total - 1) {
                piece[i] = ']';
            }
        }
    } else if (!total) {
        for (std::size_t i = 0; i < length && offset + i < 2; ++i) {
            piece[i] = offset + i == 0 ? '[' : '"';
        }
    }
    return piece;
}

constexpr std::size_t kFillerPiece = 64 * 1024;
// Not a type the server compresses: the bytes on the wire are the body.
constexpr const char* kLongBodyType = "application/octet-stream";

// A reply of the given size: with its length announced, or in chunks (endless without a size).
void sendLongBody(Call& call, std::optional<std::size_t> total, bool announced)
{
    call.res.status = 200;
    if (announced) {
        call.res.set_content_provider(
            *total, kLongBodyType, [total](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::string piece = filler(offset, std::min(length, kFillerPiece), total);
                return sink.write(piece.data(), piece.size());
            });
        return;
    }
    call.res.set_chunked_content_provider(kLongBodyType, [total](std::size_t offset, httplib::DataSink& sink) {
        const std::size_t length = total ? std::min(*total - offset, kFillerPiece) : kFillerPiece;
        if (length > 0) {
            const std::string piece = filler(offset, length, total);
            if (!sink.write(piece.data(), piece.size())) {
                return false;
            }
        }
        if (total && offset + length >= *total) {
            sink.done();
        }
        return true;
    });
}

// A PNG of the given size, one colour, as a server would send it.
QByteArray drawnPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x14, 0x1e, 0x55));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

std::uint32_t crc32(const char* data, std::size_t length)
{
    std::uint32_t crc = 0xffffffffU;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

void putBigEndian(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xffU);
    }
}

// A one-pixel PNG whose header claims the given size: a reader believes it until it decodes.
QByteArray claimedPicture(std::uint32_t width, std::uint32_t height)
{
    QByteArray png = drawnPicture(1, 1);
    // Signature (8), chunk length (4), "IHDR" (4), width, height, five bytes, CRC over type and data.
    constexpr qsizetype kType = 12;
    constexpr qsizetype kData = 16;
    constexpr qsizetype kDataLength = 13;
    putBigEndian(png, kData, width);
    putBigEndian(png, kData + 4, height);
    putBigEndian(png, kData + kDataLength, crc32(png.constData() + kType, 4 + kDataLength));
    return png;
}

} // namespace

void registerControlRoutes(Router& router, ServiceState& state)
{
    router.add("POST", "/_control/fault", Access::Open, [&state](Call& call) {
        const bool armed = rule(
            call, [&state](const QJsonObject& body, const std::string& method, const std::string& path, int count) {
                const QJsonValue reply = body.value("body");
                std::string text = reply.isUndefined() || reply.isNull() ? std::string()
                    : reply.isString()                                   ? reply.toString().toStdString()
                                                                         : toJson(reply).toStdString();
                // A long body in few bytes of request: the text, "piece" "repeat" times, "tail".
                const std::string piece = body.value("piece").toString().toStdString();
                const auto repeat = static_cast<std::size_t>(std::clamp(body.value("repeat").toDouble(), 0.0, 1e8));
                if (!piece.empty() && repeat > 0 && piece.size() * repeat <= kMaxRepeatedBody) {
                    text.reserve(text.size() + piece.size() * repeat);
                    for (std::size_t i = 0; i < repeat; ++i) {
                        text += piece;
                    }
                }
                text += body.value("tail").toString().toStdString();
                state.faults.addStatus(method, path, count, body.value("status").toInt(500), text,
                                       body.value("location").toString().toStdString());
            });
        if (armed) {
            ok(call);
        }
    });
    router.add("POST", "/_control/delay", Access::Open, [&state](Call& call) {
        if (rule(call,
                 [&state](const QJsonObject& body, const std::string& method, const std::string& path, int count) {
                     state.faults.addDelay(method, path, count, body.value("milliseconds").toInt(1000));
                 })) {
            ok(call);
        }
    });
    router.add("POST", "/_control/hold", Access::Open, [&state](Call& call) {
        if (rule(call, [&state](const QJsonObject&, const std::string& method, const std::string& path, int count) {
                state.faults.addHold(method, path, count);
            })) {
            ok(call);
        }
    });
    router.add("POST", "/_control/release", Access::Open, [&state](Call& call) {
        state.faults.release();
        ok(call);
    });
    router.add("POST", "/_control/drop", Access::Open, [&state](Call& call) {
        if (rule(call, [&state](const QJsonObject&, const std::string& method, const std::string& path, int count) {
                state.faults.addDrop(method, path, count);
            })) {
            ok(call);
        }
    });
    router.add("POST", "/_control/cut", Access::Open, [&state](Call& call) {
        if (rule(call,
                 [&state](const QJsonObject& body, const std::string& method, const std::string& path, int count) {
                     state.faults.addCut(method, path, count, body.value("chunked").toBool(false));
                 })) {
            ok(call);
        }
    });
    router.add("POST", "/_control/clear", Access::Open, [&state](Call& call) {
        state.faults.clear();
        state.nextResetEmail.reset();
        state.seriesPoints = 0;
        ok(call);
    });
    router.add("POST", "/_control/series", Access::Open, [&state](Call& call) {
        if (const auto points = wholeNumber(call, "points", 10'000'000)) {
            state.seriesPoints = static_cast<std::size_t>(*points);
            ok(call);
        }
    });
    router.add("POST", "/_control/expire-tokens", Access::Open, [&state](Call& call) {
        for (auto& [token, session] : state.sessions) {
            session.expiresAt = 0;
        }
        ok(call);
    });
    router.add("POST", "/_control/reset-email", Access::Open, [&state](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        if (!body->contains("value")) {
            sendError(call.res, 400, QStringLiteral("\"value\" is missing"));
            return;
        }
        state.nextResetEmail = body->value("value");
        ok(call);
    });
    router.add("POST", "/_control/users", Access::Open, [&state](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        const std::string email = normalisedEmail(body->value("email").toString().toStdString());
        const std::string role = body->value("role").toString().toStdString();
        if (email.empty() || std::find(std::begin(kRoles), std::end(kRoles), role) == std::end(kRoles)) {
            sendError(call.res, 400, QStringLiteral("\"email\" and a known \"role\" are expected"));
            return;
        }
        state.setRole(email, role);
        ok(call);
    });
    // A user's saved filter of one list ("warrants" or "miniFutures") and product (0 or none for
    // the list of all): "filter" an object sets it, null or none clears it.
    router.add("POST", "/_control/saved-filter", Access::Open, [&state](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        const std::string email = normalisedEmail(body->value("email").toString().toStdString());
        const QString list = body->value("list").toString();
        const QJsonValue productId = body->value("productId");
        const QJsonValue filter = body->value("filter");
        const bool knownList = list == QLatin1String("warrants") || list == QLatin1String("miniFutures");
        const bool validId = productId.isUndefined() || productId.isNull()
            || (productId.isDouble() && productId.toDouble() >= 0 && productId.toDouble() <= 999999
                && productId.toDouble() == std::floor(productId.toDouble()));
        const bool validFilter = filter.isUndefined() || filter.isNull() || filter.isObject();
        if (email.empty() || !knownList || !validId || !validFilter || !state.users.count(email)) {
            sendError(call.res, 400,
                      QStringLiteral("A known \"email\", \"list\" (warrants or miniFutures), an optional whole "
                                     "\"productId\" and an optional \"filter\" object are expected"));
            return;
        }
        auto& filters = list == QLatin1String("warrants") ? state.users[email].warrantFilters
                                                          : state.users[email].miniFutureFilters;
        const int id = productId.toInt(0);
        if (filter.isObject()) {
            filters[id] = filter.toObject();
        } else {
            filters.erase(id);
        }
        ok(call);
    });
    router.add("POST", "/_control/promotion", Access::Open, [&state](Call& call) {
        if (const auto body = object(call)) {
            for (auto it = body->begin(); it != body->end(); ++it) {
                if (it.value().isNull()) {
                    state.promotion.remove(it.key());
                } else {
                    state.promotion.insert(it.key(), it.value());
                }
            }
            ok(call);
        }
    });
    router.add("GET", "/_control/statistics", Access::Open,
               [&state](Call& call) { sendJson(call.res, 200, state.statistics); });
    router.add("GET", "/_control/requests", Access::Open,
               [&state](Call& call) { sendJson(call.res, 200, state.requests); });
    router.add("DELETE", "/_control/requests", Access::Open, [&state](Call& call) {
        state.requests = QJsonArray();
        ok(call);
    });

    // {"staleSeconds": N}: the REST routes serve the catalogue as it is now with its price
    // times N seconds old, frozen, while the feed goes on; 0 (or {}) serves live prices again.
    router.add("POST", "/_control/snapshot", Access::Open, [&state](Call& call) {
        if (const auto seconds = wholeNumber(call, "staleSeconds", 86400 * 365)) {
            state.catalog.serveStaleSnapshot(*seconds);
            ok(call);
        }
    });

    // The price feed.
    router.add("POST", "/_control/feed/stop", Access::Open, [&state](Call& call) {
        state.feed.stop();
        ok(call);
    });
    router.add("POST", "/_control/feed/start", Access::Open, [&state](Call& call) {
        if (!state.feed.start()) {
            sendError(call.res, 500, QStringLiteral("The feed cannot bind its port"));
            return;
        }
        ok(call);
    });
    router.add("POST", "/_control/feed/rate", Access::Open, [&state](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        const double rate = body->value("perSecond").toDouble(-1);
        if (rate < 0 || rate > 100000) {
            sendError(call.res, 400, QStringLiteral("\"perSecond\" must be a number from 0 to 100000"));
            return;
        }
        state.feed.setRate(rate);
        ok(call);
    });
    router.add("POST", "/_control/feed/publish", Access::Open, [&state](Call& call) { publish(state.feed, call); });

    // Replies too long for a client: the body is sent after the handler has returned, so the
    // state is not held while it streams. It ends when the client goes.
    for (const char* method : { "GET", "POST", "PUT" }) {
        router.add(
            method, "/_control/long-body/(announced|chunked)/([0-9]{1,12}|endless)", Access::Open, [](Call& call) {
                const bool announced = call.match[1] == "announced";
                const bool endless = call.match[2] == "endless";
                if (announced && endless) {
                    sendError(call.res, 400, QStringLiteral("An endless body cannot announce its length"));
                    return;
                }
                sendLongBody(call, endless ? std::nullopt : std::optional<std::size_t>(std::stoull(call.match[2])),
                             announced);
            });
    }

    // A reply that never ends and is never silent for long: one byte of body per interval (in
    // milliseconds), until the client goes.
    router.add("GET", "/_control/trickle/([0-9]{1,6})", Access::Open, [](Call& call) {
        const std::chrono::milliseconds interval(std::stoi(call.match[1]));
        call.res.status = 200;
        call.res.set_chunked_content_provider(kLongBodyType, [interval](std::size_t offset, httplib::DataSink& sink) {
            if (offset > 0) {
                std::this_thread::sleep_for(interval);
            }
            return sink.write(offset == 0 ? "[" : " ", 1);
        });
    });

    // Pictures of any shape: drawn to the size (up to 2^24 pixels), or a one-pixel picture whose
    // header claims the size.
    router.add("GET", "/_control/picture/(drawn|claimed)/([0-9]{1,9})x([0-9]{1,9})\\.png", Access::Open,
               [](Call& call) {
                   const auto width = std::stoul(call.match[2]);
                   const auto height = std::stoul(call.match[3]);
                   QByteArray png;
                   if (call.match[1] == "claimed") {
                       png = claimedPicture(std::uint32_t(width), std::uint32_t(height));
                   } else if (width > 0 && height > 0 && width * height <= (1UL << 24)) {
                       png = drawnPicture(int(width), int(height));
                   } else {
                       sendError(call.res, 400, QStringLiteral("A drawn picture has 1 to 2^24 pixels"));
                       return;
                   }
                   call.res.set_content(png.constData(), std::size_t(png.size()), "image/png");
               });
}
