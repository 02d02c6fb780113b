/*
 * Mediates between the promotion page's view, its interactor and its wireframe. The promotion is
 * stored in the interactor before the view loads; viewDidSetup then either starts the picture
 * fetch and fills the view, or schedules the page to close. Picture results come back through
 * setImage, and links and closing go to the wireframe.
 */
#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/PromotionPagePresenter.h"

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/Interactor/PromotionPageInteractorInput.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageWireframe.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageViewInterface.h"
#include "Platform/Core/MainQueue.h"

PromotionPagePresenter::PromotionPagePresenter(std::shared_ptr<PromotionPageInteractorInput> interactor,
                                               std::shared_ptr<PromotionPageWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

void PromotionPagePresenter::setUserInterface(PromotionPageViewInterface* userInterface)
{
    // Must be set before viewDidSetup runs, since a missing view is skipped there without a later
    // retry.
    userInterface_.reset(userInterface);
}

void PromotionPagePresenter::configure(const PromotionDomainModel& promotion)
{
    interactor_->setPromotionModel(promotion);
}

void PromotionPagePresenter::viewDidSetup()
{
    const std::optional<PromotionDomainModel>& promotion = interactor_->promotionModel();
    if (!promotion) {
        // The view loads while the page is being presented; it closes once the presentation is
        // complete.
        MainQueue::async([weakSelf = weak_from_this()] {
            // The presenter is captured weakly, so if the page goes away before the queued call
            // runs, nothing is closed.
            if (auto self = weakSelf.lock()) {
                self->backSelected();
            }
        });
        return;
    }
    // Without a fetchable address the interactor answers inside this call, so the view can receive
    // setImage before configure; with one, the picture follows later.
    interactor_->loadImage();
    if (PromotionPageViewInterface* view = userInterface_.get()) {
        view->configure(*promotion);
    }
}

void PromotionPagePresenter::backSelected()
{
    wireframe_->close(true);
}

void PromotionPagePresenter::openPromotionLink()
{
    const std::optional<PromotionDomainModel>& promotion = interactor_->promotionModel();
    // The fallback applies only when there is no promotion at all; a promotion's own address is
    // passed on as it is, even when empty.
    wireframe_->openExternalPage(promotion ? promotion->urlString : QString::fromLatin1(kFallbackLink));
}

void PromotionPagePresenter::openLink(const QString& urlString)
{
    wireframe_->openExternalPage(urlString);
}

void PromotionPagePresenter::setImage(const std::optional<QByteArray>& data)
{
    // A picture may arrive after the view has gone, so the view is looked up anew for each result.
    if (PromotionPageViewInterface* view = userInterface_.get()) {
        view->setImage(data);
    }
}
