// A push message as the delivery channel reads it from its socket: the envelope is decoded, and
// its payload dictionary goes to the notification manager as the application hands it on: a
// notification the user opened to the handling that opens its page, one that arrived while the
// application was in use to the handling that only refreshes the news lists.
//
// What must hold for every message:
// - the badge takes "aps"/"badge" exactly when it is an integer the badge can hold, whether or
//   not the rest decodes;
// - a payload decodes exactly when "ProductId" is a text holding a decimal integer and
//   "ProductTypeId" one of the known text codes;
// - an opened notification that decodes reaches the page opener once, with the payload's
//   product and the kind its code names; one that does not decode reaches nothing;
// - one that arrived in use never opens a page, and refreshes the news lists exactly when it
//   decodes as news.

#include "FuzzEnvironment.h"

#include "Application/NotificationManager.h"
#include "Application/NotificationManagerDelegate.h"
#include "Library/BusinessLogic/Network/Base/RoutePathId.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateObservable.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/LinuxPushMessaging.h"

#include <QJsonObject>

#include <limits>
#include <optional>
#include <vector>

namespace {

// Stands where the application opens pages: remembers what it was asked to open.
class RecordingPageOpener : public NotificationManagerDelegate
{
public:
    void notificationManagerDidReceive(NotificationManager&, const NotificationDomainModel& notification) override
    {
        opened.push_back(notification);
    }

    std::vector<NotificationDomainModel> opened;
};

class CountingNewsLists : public NewsUpdateObservable
{
public:
    void notifySubscribers() override { ++refreshes; }

    int refreshes = 0;
};

// A badge no payload in the corpus sets by chance.
constexpr int kBadgeBefore = -424242;

std::optional<int> expectedBadge(const QJsonObject& payload)
{
    const QJsonValue aps = payload.value(QStringLiteral("aps"));
    if (!aps.isObject()) {
        return std::nullopt;
    }
    const QJsonValue badge = aps.toObject().value(QStringLiteral("badge"));
    if (!badge.isDouble()) {
        return std::nullopt;
    }
    const double number = badge.toDouble();
    if (number != number || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()
        || number != static_cast<double>(static_cast<int>(number))) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzEnvironment::bytes(data, size);
    if (bytes.size() > LinuxPushMessaging::kMaxMessageSize) {
        return 0; // the channel drops such a message unread
    }
    const auto message = LinuxPushMessaging::decodeMessage(bytes);
    if (!message) {
        return 0;
    }
    const auto [delivery, payload] = *message;

    RecordingPageOpener pages;
    CountingNewsLists newsLists;
    NotificationManager manager(NativeJSONMapper(JSONDecoder()), &newsLists, nullptr, {});
    manager.delegate = &pages;

    ui::Application* application = ui::Application::shared();
    application->setApplicationIconBadgeNumber(kBadgeBefore);
    if (delivery == LinuxPushMessaging::Delivery::opened) {
        manager.handle(payload);
    } else {
        manager.notifyNewsModuleIfNeeded(payload);
    }

    const std::optional<int> badge = expectedBadge(payload);
    FuzzEnvironment::check(application->applicationIconBadgeNumber() == badge.value_or(kBadgeBefore),
                           "the badge differs from the payload's");

    const QJsonValue productId = payload.value(QStringLiteral("ProductId"));
    const QJsonValue typeCode = payload.value(QStringLiteral("ProductTypeId"));
    const auto type = typeCode.isString() ? NotificationDomainModel::productTypeFromRawValue(typeCode.toString())
                                          : std::nullopt;
    const bool decodes = productId.isString() && RoutePathId::isValid(productId.toString()) && type.has_value();

    if (delivery == LinuxPushMessaging::Delivery::opened) {
        FuzzEnvironment::check(pages.opened.size() == (decodes ? 1U : 0U), "opens pages unlike the payload says");
        FuzzEnvironment::check(newsLists.refreshes == 0, "an opened notification refreshed the news lists");
        if (decodes && !pages.opened.empty()) {
            const NotificationDomainModel& opened = pages.opened.front();
            FuzzEnvironment::check(opened.productId == productId.toString(), "the page is for another product");
            FuzzEnvironment::check(opened.productType == *type, "the page is of another kind than the code names");
            FuzzEnvironment::check(NotificationDomainModel::rawValue(opened.productType) == typeCode.toString(),
                                   "the kind's code is not the payload's");
        }
    } else {
        FuzzEnvironment::check(pages.opened.empty(), "a notification that arrived in use opened a page");
        const bool news = decodes && *type == NotificationDomainModel::ProductType::news;
        FuzzEnvironment::check(newsLists.refreshes == (news ? 1 : 0),
                               "refreshes the news lists unlike the payload says");
    }
    FuzzEnvironment::endInput();
    return 0;
}
