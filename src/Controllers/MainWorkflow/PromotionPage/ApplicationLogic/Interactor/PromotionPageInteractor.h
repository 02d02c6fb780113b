#pragma once

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/Interactor/PromotionPageInteractorInput.h"

#include <QUrl>

#include <memory>

class PromotionPageInteractorOutput;
class QNetworkAccessManager;

// Holds the page's promotion and fetches its picture. Only an http or https address with a host
// is fetched, on the main thread's event loop without blocking it, with verified TLS that trusts
// what the service's transport trusts; any other address, or none, gives no picture at once. A
// picture that arrives after the interactor is gone (the page closed) is dropped with its request.
class PromotionPageInteractor : public PromotionPageInteractorInput
{
public:
    PromotionPageInteractor();
    ~PromotionPageInteractor() override;

    void setOutput(const std::weak_ptr<PromotionPageInteractorOutput>& output) { output_ = output; }

    const std::optional<PromotionDomainModel>& promotionModel() const override { return promotionModel_; }
    void setPromotionModel(const std::optional<PromotionDomainModel>& promotion) override
    {
        promotionModel_ = promotion;
    }
    void loadImage() override;

    // The picture address of a promotion, when it is one to fetch.
    static std::optional<QUrl> pictureUrl(const std::optional<PromotionDomainModel>& promotion);

private:
    void deliver(const std::optional<QByteArray>& data);

    std::weak_ptr<PromotionPageInteractorOutput> output_;
    std::optional<PromotionDomainModel> promotionModel_;
    std::unique_ptr<QNetworkAccessManager> network_;
};
