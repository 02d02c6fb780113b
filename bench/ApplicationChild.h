#pragma once

#include "Application/AppDependencies.h"
#include "Application/FirstFrameReport.h"
#include "Application/FirstScreenLaunch.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>

#include <algorithm>
#include <ctime>

// What the benchmarks that run the application binary as a child process share: its private
// folders, its configuration and the stored settings of a later run.
namespace applicationchild {

inline qint64 monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Where the service is for one child: a service address where nothing listens (the launch's
// requests fail at once), or the local service.
struct Service {
    QString baseUrl = QStringLiteral("http://127.0.0.1:9/");
    QString feedEndpoint = QStringLiteral("tcp://127.0.0.1:9");
    QString caFile;
};

// The environment of one child: private folders under root, its configuration naming the service,
// and the first frame (and first rows) told on standard output.
inline QProcessEnvironment environment(const QString& root, const Service& service)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QString::fromLatin1(FirstFrameReport::kEnvironmentVariable), QStringLiteral("1"));

    const QString config = root + QStringLiteral("/config.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        QString text = QStringLiteral(R"({ "serverBaseURL": "%1", "socketsEndpoint": "%2",)"
                                      R"( "CFBundleShortVersionString": "1.0.0")")
                           .arg(service.baseUrl, service.feedEndpoint);
        if (!service.caFile.isEmpty()) {
            text += QStringLiteral(R"(, "extraCACertificateFiles": ["%1"])").arg(service.caFile);
        }
        file.write((text + QStringLiteral(" }")).toUtf8());
    }
    environment.insert(QStringLiteral("PBM_CONFIG_FILE"), config);
    return environment;
}

// The stored settings of a later run: the disclaimer accepted, the first-launch clean-up done and
// the promotion of this version already shown.
inline void storeLaterRun(const QString& root)
{
    UserDefaults defaults(root + QStringLiteral("/config/PrivateBankMarkets/PrivateBankMarkets/UserDefaults.ini"));
    defaults.setBool(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey), true);
    defaults.setBool(QString::fromLatin1(AppDependencies::kIsFirstLaunchLogicKey), true);
    defaults.setBool(QStringLiteral("hasBeenLaunchedBeforeFlag"), true);
    defaults.setString(QStringLiteral("AppVersion"), QStringLiteral("1.0.0"));
    defaults.setDate(QStringLiteral("PromotionLastUpdate"), QDateTime::currentDateTimeUtc().addYears(10));
}

// Makes the local service (a LocalServiceProcess) answer every request of the route from now on
// with status 200 and the body the fields give ("body", and "piece", "repeat", "tail" for a long
// one; see its fault route); whether it took the rule.
template<typename LocalService>
bool answerAlways(const LocalService& service, const QString& path, QJsonObject body)
{
    body.insert(QStringLiteral("path"), path);
    body.insert(QStringLiteral("status"), 200);
    body.insert(QStringLiteral("count"), -1);
    return service.control("POST", QStringLiteral("/_control/fault"), body).status == 200;
}

// The options of such a benchmark: "--runs N" and "--application PATH" (the binary to run).
struct Options {
    int runs;
    QString application;
};

inline Options options(int runs, const QString& application)
{
    Options result { runs, application };
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--runs")) {
            result.runs = std::max(1, arguments[i + 1].toInt());
        } else if (arguments[i] == QLatin1String("--application")) {
            result.application = arguments[i + 1];
        }
    }
    return result;
}

} // namespace applicationchild
