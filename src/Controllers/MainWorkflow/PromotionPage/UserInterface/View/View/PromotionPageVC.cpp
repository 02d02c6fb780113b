#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageVC.h"

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/PromotionPageModuleInterface.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Application.h"

#include <QPointer>

PromotionPageVC::PromotionPageVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new PromotionPageView())
{
}

PromotionPageVC::~PromotionPageVC()
{
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void PromotionPageVC::configure(const PromotionDomainModel& promotion)
{
    contentView_->configure(promotion);
}

void PromotionPageVC::setImage(const std::optional<QByteArray>& data)
{
    contentView_->setImage(data);
}

void PromotionPageVC::loadView()
{
    setView(contentView_);
}

void PromotionPageVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    const QPointer<PromotionPageVC> weakSelf(this);
    contentView_->closeButton()->setActionBlock([weakSelf] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    contentView_->informationButton()->setActionBlock([weakSelf] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->openPromotionLink();
        }
    });
    contentView_->setLinkHandler([weakSelf](const QString& urlString) {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->openLink(urlString);
        }
    });
}

void PromotionPageVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    ui::Application::shared()->setStatusBarHidden(true);
}

void PromotionPageVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    ui::Application::shared()->setStatusBarHidden(false);
}
