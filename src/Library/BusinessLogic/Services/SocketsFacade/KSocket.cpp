/*
 * Works out what a socket client subscribes to, how often it polls and where it connects. The
 * named constructors fix a subscription's kind and identifiers, and topics() turns these into
 * topic strings. endpoint() reads the address from the main bundle and keeps it until the bundle
 * is loaded again.
 */
#include "KSocket.h"

#include "Platform/Core/Bundle.h"

#include <mutex>
#include <optional>

namespace K::Socket {

namespace {
constexpr int kIdentifierLength = 6;
}

int pollIntervalMs(UpdateModeType mode)
{
    switch (mode) {
    case UpdateModeType::hell: return 30;
    case UpdateModeType::normal: break;
    }
    return 1000;
}

SubscriptionType::SubscriptionType(Kind kind, QStringList identifiers)
    : kind_(kind)
    , identifiers_(std::move(identifiers))
{
}

SubscriptionType SubscriptionType::products(QStringList identifiers)
{
    return SubscriptionType(Kind::products, std::move(identifiers));
}

SubscriptionType SubscriptionType::candlesticks(QStringList identifiers)
{
    return SubscriptionType(Kind::candlesticks, std::move(identifiers));
}

SubscriptionType SubscriptionType::none()
{
    return SubscriptionType(Kind::none, {});
}

SubscriptionType SubscriptionType::all()
{
    return SubscriptionType(Kind::all, {});
}

QString SubscriptionType::paddedIdentifier(const QString& identifier)
{
    // Longer identifiers are kept whole, never cut.
    if (identifier.size() >= kIdentifierLength) {
        return identifier;
    }
    // "42" gets four zeros and becomes "000042".
    return QString(kIdentifierLength - identifier.size(), QLatin1Char('0')) + identifier;
}

std::optional<QStringList> SubscriptionType::topics() const
{
    QString prefix;
    switch (kind_) {
    // No list at all, unlike products or candlesticks without identifiers, which give an empty
    // list.
    case Kind::none: return std::nullopt;
    case Kind::all: return QStringList { QString() };
    case Kind::products: prefix = QStringLiteral("p"); break;
    case Kind::candlesticks: prefix = QStringLiteral("kwt"); break;
    }
    QStringList result;
    result.reserve(identifiers_.size());
    for (const QString& identifier : identifiers_) {
        // For "42" this gives "p000042" for products and "kwt000042" for candlesticks.
        result.append(prefix + paddedIdentifier(identifier));
    }
    return result;
}

QString endpoint()
{
    // A configuration that cannot be loaded leaves the endpoint empty, so the connect fails and
    // reaches the screen's error handler instead of stopping the process.
    static std::mutex mutex;
    static std::optional<quint64> readFromLoad;
    static QString value;
    // Guards both cached statics; the returned copy is made while the lock is still held.
    std::lock_guard lock(mutex);
    try {
        const Bundle& bundle = Bundle::main();
        const quint64 load = Bundle::mainLoadCount();
        // True on the first call, when readFromLoad is empty, and after each change of the load
        // count.
        if (readFromLoad != load) {
            value = bundle.string(QStringLiteral("socketsEndpoint"));
            // Set after the value, so a read that throws is tried again on the next call.
            readFromLoad = load;
        }
    } catch (const Bundle::LoadError&) {
        return QString();
    }
    return value;
}

} // namespace K::Socket
