#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmNews.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmObject.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmProduct.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmSession.h"

#include <QJsonObject>
#include <QList>
#include <QLocale>

// One statistics report: the device details taken when it was created and the records attached
// to it.
struct ZELStatsRealm : RealmObject {
    QString region = QStringLiteral("Region");
    QString language = QStringLiteral("Language");
    QString manufacturer = QStringLiteral("Manufacturer");
    QString device = QStringLiteral("Device");
    QString deviceType = QStringLiteral("DeviceType");
    QString os = QStringLiteral("OS");
    QString appVersion = QStringLiteral("AppVersion");
    QString localTime = QStringLiteral("LocalTime");
    bool pushNotificationsEnabled = false;
    QList<RealmNews> news;
    QList<RealmSession> sessions;
    QList<RealmProduct> products;

    // Fills the device details of a new report, gives it a new id and reads the notification
    // permission (which may block for up to half a second).
    void fillDeviceInfo();

    bool hasData() const { return !news.isEmpty() || !sessions.isEmpty() || !products.isEmpty(); }

    // The upload body; each list key only when its list is not empty.
    QJsonObject toDictionary() const;

    // The locale's codes, or nothing when it has none (the C locale has neither).
    static std::optional<QString> regionCode(const QLocale& locale);
    static std::optional<QString> languageCode(const QLocale& locale);
    // The machine's vendor and model as the system reports them, or nothing.
    static std::optional<QString> systemVendor();
    static std::optional<QString> deviceModel();
};
