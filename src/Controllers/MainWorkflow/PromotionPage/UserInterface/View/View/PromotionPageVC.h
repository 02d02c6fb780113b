#pragma once

#include "Library/BaseModule/BaseVC.h"

#include <memory>

class PromotionPageModuleInterface;
class PromotionPageView;

// The promotion page, presented full screen; the status bar is hidden while it shows. Its
// presenter sees it as a BaseViewInterface and reaches its content view.
class PromotionPageVC : public BaseVC
{
    Q_OBJECT

public:
    explicit PromotionPageVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~PromotionPageVC() override;

    std::shared_ptr<PromotionPageModuleInterface> eventHandler;

    PromotionPageView* contentView() const { return contentView_; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    PromotionPageView* contentView_;
};
