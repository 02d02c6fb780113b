#pragma once

#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <QPointer>

#include <memory>

class MiniFuturesFilterController;
class MiniFuturesFilterModuleInterface;
class MiniFuturesFilterView;
class ProgressButton;

// The mini-futures filter, titled "Filter", the root of a navigation controller presented full
// screen: a close button that leaves without handing anything over and a check-mark button that
// applies the filter, as the show-results row does. Its presenter sees it as a
// MiniFuturesFilterViewInterface.
class MiniFuturesFilterVC : public ModuleVC<MiniFuturesFilterViewInterface>
{
    Q_OBJECT

public:
    explicit MiniFuturesFilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~MiniFuturesFilterVC() override;

    std::shared_ptr<MiniFuturesFilterModuleInterface> eventHandler;

    MiniFuturesFilterView* contentView() const { return contentView_; }
    MiniFuturesFilterController* controller() const { return controller_.get(); }
    ProgressButton* closeButton() const;
    ProgressButton* checkmarkButton() const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    MiniFuturesFilterView* contentView_;
    std::unique_ptr<MiniFuturesFilterController> controller_;
    QPointer<ProgressButton> closeButton_;
    QPointer<ProgressButton> checkmarkButton_;
};
