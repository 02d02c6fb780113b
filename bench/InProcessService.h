#pragma once

// A benchmark that runs the application's services in its own process points them at a running
// local service as the tests do: a configuration file in `folder` naming the service (and its
// price feed, with `withFeed`), the service's authority trusted, the shared transport towards it
// and the network taken as connected.

#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Network/Session/SessionTokenRenewal.h"
#include "Platform/Core/Bundle.h"
#include "support/LocalServiceProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <memory>

namespace benchservice {

inline bool useInProcess(const LocalServiceProcess& service, const QTemporaryDir& folder, bool withFeed)
{
    QJsonObject settings { { "serverBaseURL", service.httpsBaseUrl() },
                           { "extraCACertificateFiles", QJsonArray { service.caFile() } },
                           { "CFBundleShortVersionString", "1.0.0" } };
    if (withFeed) {
        settings.insert("socketsEndpoint", service.feedEndpoint());
    }
    QFile config(folder.filePath(QStringLiteral("config.json")));
    if (!config.open(QIODevice::WriteOnly)) {
        return false;
    }
    config.write(QJsonDocument(settings).toJson());
    config.close();
    qputenv(Bundle::kConfigEnvironmentVariable, config.fileName().toUtf8());
    Bundle::reloadMain();
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(ssl.caCertificates() + QSslCertificate::fromPath(service.caFile()));
    QSslConfiguration::setDefaultConfiguration(ssl);
    NetworkTransport::setShared(
        std::make_shared<NetworkTransport>(service.httpsBaseUrl(), std::make_shared<SessionTokenRenewal>()));
    NetworkReachability::setForcedConnected(true);
    return true;
}

} // namespace benchservice
