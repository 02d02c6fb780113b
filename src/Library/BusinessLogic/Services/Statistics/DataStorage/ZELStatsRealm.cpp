/*
 * Collects the device details of a statistics report and turns the report into its JSON body.
 * fillDeviceInfo asks the locale, the firmware files and the system for each detail and puts a
 * fixed word where one is absent, so no detail is left out of the body. toDictionary then writes
 * those details and lets insertItems add the record lists through each record's statsDictionary.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/ZELStatsRealm.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/BundleAppVersion.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/PushAuthorization.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/UnixTimeText.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QSysInfo>

namespace {

// The first line of a firmware description file, trimmed; nothing when missing or blank.
std::optional<QString> firmwareText(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Reads at most 256 bytes, so a longer first line is cut; trimming also drops the line break.
    const QString text = QString::fromUtf8(file.readLine(256)).trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

template<typename Record>
void insertItems(QJsonObject& body, const char* key, const QList<Record>& records)
{
    // Leaves the key out altogether instead of sending an empty array.
    if (records.isEmpty()) {
        return;
    }
    QJsonArray items;
    for (const Record& record : records) {
        items.append(record.statsDictionary());
    }
    body.insert(QString::fromLatin1(key), items);
}

} // namespace

std::optional<QString> ZELStatsRealm::regionCode(const QLocale& locale)
{
    // The C locale is tested by its language, whatever territory it reports; nothing here becomes
    // "Region" in fillDeviceInfo.
    if (locale.language() == QLocale::C || locale.territory() == QLocale::AnyTerritory) {
        return std::nullopt;
    }
    return QLocale::territoryToCode(locale.territory());
}

std::optional<QString> ZELStatsRealm::languageCode(const QLocale& locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        return std::nullopt;
    }
    return QLocale::languageToCode(locale.language());
}

std::optional<QString> ZELStatsRealm::systemVendor()
{
    return firmwareText("/sys/class/dmi/id/sys_vendor");
}

std::optional<QString> ZELStatsRealm::deviceModel()
{
    return firmwareText("/sys/class/dmi/id/product_name");
}

// Call it on new reports only: it replaces the id, and records stored under the old id would no
// longer be linked to this report.
void ZELStatsRealm::fillDeviceInfo()
{
    const QLocale locale = QLocale::system();
    region = regionCode(locale).value_or(QStringLiteral("Region"));
    language = languageCode(locale).value_or(QStringLiteral("Language"));
    manufacturer = systemVendor().value_or(QStringLiteral("Manufacturer"));
    device = deviceModel().value_or(QStringLiteral("Device"));
    // The phone code: a desktop is no tablet.
    deviceType = QStringLiteral("IP");
    const QString version = QSysInfo::productVersion();
    // Qt answers "unknown" when it cannot tell the version, so that word is treated like an empty
    // one.
    os = version.isEmpty() || version == QLatin1String("unknown") ? QStringLiteral("OS") : version;
    appVersion = mainAppVersion().value_or(QStringLiteral("AppVersion"));
    // Stored as text in whole seconds, and fixed from here on: a report sent later still carries
    // the time it was created.
    localTime = unixTimeText(QDateTime::currentDateTimeUtc());
    id = newId();
    pushNotificationsEnabled = isPushAuthorized();
}

QJsonObject ZELStatsRealm::toDictionary() const
{
    QJsonObject body {
        { QStringLiteral("Region"), region },
        { QStringLiteral("Language"), language },
        { QStringLiteral("Manufacturer"), manufacturer },
        { QStringLiteral("Device"), device },
        { QStringLiteral("DeviceType"), deviceType },
        { QStringLiteral("OS"), os },
        { QStringLiteral("AppVersion"), appVersion },
        { QStringLiteral("LocalTime"), localTime },
        { QStringLiteral("GUID"), id },
        { QStringLiteral("PushNotificationsEnabled"), pushNotificationsEnabled },
    };
    insertItems(body, "NewsReadingsStat", news);
    insertItems(body, "SessionsStat", sessions);
    insertItems(body, "ProductsStat", products);
    return body;
}
