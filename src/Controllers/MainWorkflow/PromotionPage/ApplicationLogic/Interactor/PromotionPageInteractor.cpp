/*
 * Fetches a promotion's picture and reports the outcome to the output, which is held weakly and
 * skipped once gone. The address is checked first, then a request is sent with a timeout, peer
 * verification and a size limit. Failures of any of these end in the same empty answer as a
 * missing address. The bytes are passed on undecoded.
 */
#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/Interactor/PromotionPageInteractor.h"

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/Interactor/PromotionPageInteractorOutput.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/Logger/Logger.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

PromotionPageInteractor::PromotionPageInteractor() = default;

PromotionPageInteractor::~PromotionPageInteractor() = default;

std::optional<QUrl> PromotionPageInteractor::pictureUrl(const std::optional<PromotionDomainModel>& promotion)
{
    if (!promotion || !promotion->imageUrl || promotion->imageUrl->isEmpty()) {
        return std::nullopt;
    }
    // Strict parsing makes a malformed address invalid instead of having Qt repair it.
    const QUrl url(*promotion->imageUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A relative address such as "img/a.png" has neither scheme nor host and is refused here.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return std::nullopt;
    }
    return url;
}

void PromotionPageInteractor::loadImage()
{
    const std::optional<QUrl> url = pictureUrl(promotionModel_);
    if (!url) {
        // This answer is given before loadImage returns, whereas a fetched picture arrives later
        // from the event loop.
        deliver(std::nullopt);
        return;
    }
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
    }
    QNetworkRequest request(*url);
    // Qt aborts the transfer when no bytes move for this long, and the reply then finishes with an
    // error.
    request.setTransferTimeout(int(NetworkTransport::kRequestTimeout.count()));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (const auto transport = NetworkTransport::shared()) {
        if (!transport->trustedAuthorities().isEmpty()) {
            // Adds to the certificates the configuration already has, so the default authorities
            // stay accepted.
            tls.addCaCertificates(transport->trustedAuthorities());
        }
    }
    request.setSslConfiguration(tls);

    // The reply belongs to the manager, which goes with this interactor: a late answer then
    // reaches nobody.
    QNetworkReply* reply = network_->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Checked while the body arrives, so an oversized picture is stopped early. Aborting
        // finishes the reply with an error, which leads to the empty answer below; a body of
        // exactly the limit passes.
        if (received > NetworkTransport::kMaxReplyBodyBytes) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        // Deletion is deferred because this code runs inside the reply's own signal and still
        // reads from it.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            const QString reason = reply->errorString();
            Logger::log([reason] { return QStringLiteral("Promotion picture not loaded: ") + reason; },
                        Logger::LogType::default_, Logger::Level::warning);
            deliver(std::nullopt);
            return;
        }
        deliver(reply->readAll());
    });
}

void PromotionPageInteractor::deliver(const std::optional<QByteArray>& data)
{
    if (auto output = output_.lock()) {
        output->setImage(data);
    }
}
