/*
 * Answers the requests around a login: issuing tokens, the promotion and its picture, the user's
 * profile, usage reports and logout. A token request binds a client id to an e-mail address and
 * stores a session under a new random token; handlers of later calls work with the session and
 * user found in their Call. Logout undoes both, the binding and the client's sessions. The
 * handlers change the shared state without locking, so the mutex must be held while they run.
 */
#include "RouteGroups.h"

#include "PriceFeed.h"
#include "RouteSupport.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <openssl/rand.h>

#include <stdexcept>

using namespace RouteSupport;

namespace {

using Access = Router::Access;
using Call = Router::Call;

// Used both for the stored expiry and for "expires_in", so that client and service agree on when a
// token ends.
constexpr std::int64_t kTokenLifetimeSeconds = 3600;

// The demo promotion's picture, drawn once at start: a navy band with a rising price line.
QByteArray drawPromotionPicture()
{
    // A new QImage has undefined pixels; the gradient below fills the whole rectangle before
    // anything else is drawn.
    QImage image(750, 366, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, image.width(), image.height());
    background.setColorAt(0, QColor(0x14, 0x1E, 0x55));
    background.setColorAt(1, QColor(0x3A, 0x5B, 0xA8));
    painter.fillRect(image.rect(), background);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawEllipse(QPointF(620, 60), 170, 170);
    painter.drawEllipse(QPointF(90, 330), 120, 120);
    QPainterPath line;
    // y grows downwards, so the fall from 290 to 70 shows as a rising line.
    const QPointF points[] = { { 40, 290 },  { 160, 240 }, { 260, 262 }, { 380, 170 },
                               { 480, 196 }, { 600, 110 }, { 710, 70 } };
    line.moveTo(points[0]);
    for (const QPointF& point : points) {
        line.lineTo(point);
    }
    // Without this the circles' translucent brush would also fill the area enclosed by the path.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xF5, 0xC2, 0x42), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The promotion as sent: a picture address given as a path of this service ("/images/...")
// becomes an address on the host and scheme the request came by.
QJsonObject promotionFor(const QJsonObject& promotion, const httplib::Request& req)
{
    // Works on a copy, so the stored promotion keeps its relative path and the next request can
    // get another host or scheme.
    QJsonObject result = promotion;
    const QString picture = result.value("ImageUrl").toString();
    if (picture.startsWith(QLatin1Char('/'))) {
        const QString scheme = req.ssl ? QStringLiteral("https://") : QStringLiteral("http://");
        result.insert("ImageUrl", scheme + QString::fromStdString(req.get_header_value("Host")) + picture);
    }
    return result;
}

std::string newToken()
{
    // 24 bytes are 192 random bits and encode to exactly 32 Base64 characters, since 24 divides by
    // 3. The URL alphabet avoids "+" and "/".
    unsigned char bytes[24];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("no random bytes for a token");
    }
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// Checks content type, grant type and client id in that order, and changes no state until all
// three have passed.
void token(ServiceState& state, Call& call)
{
    const httplib::Request& req = call.req;
    if (!hasContentType(req, "application/x-www-form-urlencoded")) {
        sendJson(
            call.res, 415,
            QJsonObject { { "error", "invalid_request" }, { "error_description", "a form-encoded body is expected" } });
        return;
    }
    httplib::Params form;
    httplib::detail::parse_query_text(req.body, form);
    // Keeps a missing field (nullopt) apart from an empty one; the e-mail handling below depends
    // on the difference.
    auto field = [&form](const char* key) -> std::optional<std::string> {
        const auto it = form.find(key);
        return it == form.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    if (field("grant_type") != std::optional<std::string>("identity")) {
        sendJson(call.res, 400, QJsonObject { { "error", "unsupported_grant_type" } });
        return;
    }
    const auto clientId = field("client_id");
    if (!clientId || clientId->empty()) {
        sendJson(call.res, 400, QJsonObject { { "error", "invalid_client" } });
        return;
    }
    // A login binds the installation to the address; a renewal keeps the binding it has.
    if (const auto email = field("email")) {
        const std::string address = normalisedEmail(*email);
        // An "email" field that normalises to nothing removes the binding, while a request without
        // the field leaves it alone.
        if (address.empty()) {
            state.clientUsers.erase(*clientId);
        } else {
            state.clientUsers[*clientId] = address;
        }
    }
    const auto bound = state.clientUsers.find(*clientId);
    // A client without a binding still gets a token; its session has an empty address, and its
    // role is whatever roleOf gives for that.
    const std::string email = bound == state.clientUsers.end() ? std::string() : bound->second;

    const std::string accessToken = newToken();
    // The address is copied into the session, so binding the client to another address later does
    // not change tokens already issued. Those stay valid beside the new one.
    state.sessions[accessToken] = ServiceState::Session { *clientId, email, nowSeconds() + kTokenLifetimeSeconds };
    QJsonObject reply { { "access_token", QString::fromStdString(accessToken) },
                        { "token_type", "bearer" },
                        { "expires_in", static_cast<qint64>(kTokenLifetimeSeconds) },
                        { "role", QString::fromStdString(state.roleOf(email)) },
                        { "publicKey", QString::fromStdString(state.feed.publicKey()) } };
    // Sent once: the next successful token reply, whichever client asks, carries the value and
    // clears it.
    if (state.nextResetEmail) {
        reply.insert("resetEmail", *state.nextResetEmail);
        state.nextResetEmail.reset();
    }
    sendJson(call.res, 200, reply);
}

// Both forms of the request check the whole body before they write, so a rejected request leaves
// the profile as it was. The reply is the full stored profile. call.user must be set.
void saveProfile(Call& call)
{
    const auto body = jsonBody(call.req, call.res, false, QStringLiteral("The profile must be a JSON object"));
    if (!body) {
        return;
    }
    const QJsonObject profile = body->object();
    const bool onlyNumber = call.req.get_param_value("saveOnlyNumber") == "true";
    if (onlyNumber) {
        // The size test refuses further keys, even valid ones such as the switches.
        if (profile.size() != 1 || !profile.value("TraderPhoneNumber").isString()) {
            sendError(call.res, 400, QStringLiteral("Only \"TraderPhoneNumber\" as a text is expected"));
            return;
        }
        call.user->profile.insert("TraderPhoneNumber", profile.value("TraderPhoneNumber"));
        sendJson(call.res, 200, call.user->profile);
        return;
    }
    const char* switches[] = { "IsNotificationForAlertsEnable", "IsNotificationForNewsEnable",
                               "IsNotificationForOnlyFXNewsEnable", "IsNotificationForOnlyFundNewsEnable" };
    // Counts the accepted keys, to be compared with the size of the object: four switches and one
    // unknown key give a size of 5 but a count of 4, and so a 400.
    int known = 0;
    for (const char* key : switches) {
        // A missing key reads as undefined, which is no Boolean, so all four switches are
        // required.
        if (!profile.value(QLatin1String(key)).isBool()) {
            sendError(call.res, 400, QStringLiteral("\"%1\" must be a Boolean").arg(QLatin1String(key)));
            return;
        }
        ++known;
    }
    if (profile.contains("TraderPhoneNumber")) {
        if (!profile.value("TraderPhoneNumber").isString()) {
            sendError(call.res, 400, QStringLiteral("\"TraderPhoneNumber\" must be a text"));
            return;
        }
        ++known;
    }
    if (profile.size() != known) {
        sendError(call.res, 400, QStringLiteral("The profile has unknown keys"));
        return;
    }
    for (const char* key : switches) {
        call.user->profile.insert(QLatin1String(key), profile.value(QLatin1String(key)));
    }
    // The phone number is optional here; when left out, the stored one stays.
    if (profile.contains("TraderPhoneNumber")) {
        call.user->profile.insert("TraderPhoneNumber", profile.value("TraderPhoneNumber"));
    }
    sendJson(call.res, 200, call.user->profile);
}

} // namespace

void registerUserRoutes(Router& router, ServiceState& state)
{
    router.add("POST", "/token", Access::Open, [&state](Call& call) { token(state, call); });

    router.add("GET", "/api/Promotion", Access::Token,
               [&state](Call& call) { sendJson(call.res, 200, promotionFor(state.promotion, call.req)); });
    // The picture is drawn while the routes are registered and kept in the handler, so requests
    // just send the finished bytes.
    router.add("GET", "/images/promotion.png", Access::Open, [picture = drawPromotionPicture()](Call& call) {
        call.res.set_content(picture.constData(), std::size_t(picture.size()), "image/png");
    });
    // The handlers with Subscriber access use call.user without a null check and rely on it being
    // set before they run.
    router.add("GET", "/api/UserProfile", Access::Subscriber,
               [](Call& call) { sendJson(call.res, 200, call.user->profile); });
    router.add("PUT", "/api/UserProfile", Access::Subscriber, [](Call& call) { saveProfile(call); });
    router.add("POST", "/api/Statistics/Save", Access::Token, [&state](Call& call) {
        const auto body = jsonBody(call.req, call.res, false, QStringLiteral("The report must be a JSON object"));
        if (!body) {
            return;
        }
        state.statistics.append(body->object());
        sendJson(call.res, 200, QJsonObject {});
    });
    router.add("GET", "/api/Logout", Access::Token, [&state](Call& call) {
        // Dropping the binding means that a later token request without an "email" field no longer
        // gets the user's address.
        state.clientUsers.erase(call.session.clientId);
        for (auto it = state.sessions.begin(); it != state.sessions.end();) {
            // erase returns the next iterator, which keeps the loop valid. The caller's own
            // session goes too; call.session is a copy, so its clientId can still be compared
            // afterwards. Sessions of the same user under other client ids stay.
            it = it->second.clientId == call.session.clientId ? state.sessions.erase(it) : std::next(it);
        }
        sendJson(call.res, 200, QJsonObject {});
    });
}
