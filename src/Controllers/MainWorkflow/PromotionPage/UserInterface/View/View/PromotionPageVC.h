#pragma once

#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class PromotionPageModuleInterface;
class PromotionPageView;

// The promotion page, presented full screen; the status bar is hidden while it shows. Its
// presenter sees it as a PromotionPageViewInterface.
class PromotionPageVC : public ModuleVC<PromotionPageViewInterface>
{
    Q_OBJECT

public:
    explicit PromotionPageVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~PromotionPageVC() override;

    std::shared_ptr<PromotionPageModuleInterface> eventHandler;

    PromotionPageView* contentView() const { return contentView_; }

    // PromotionPageViewInterface: the content view's.
    void configure(const PromotionDomainModel& promotion) override;
    void setImage(const std::optional<QByteArray>& data) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    PromotionPageView* contentView_;
};
