#pragma once

#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <QPointer>

#include <memory>

class FilterController;
class FilterModuleInterface;
class FilterView;
class ProgressButton;

// The warrants filter, titled "Filter", the root of a navigation controller presented full
// screen: a close button that leaves without handing anything over and a checkmark button that
// applies the filter, as the show-results row does. Its presenter sees it as a
// FilterViewInterface.
class FilterVC : public ModuleVC<FilterViewInterface>
{
    Q_OBJECT

public:
    explicit FilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~FilterVC() override;

    std::shared_ptr<FilterModuleInterface> eventHandler;

    FilterView* contentView() const { return contentView_; }
    FilterController* controller() const { return controller_.get(); }
    ProgressButton* closeButton() const;
    ProgressButton* checkmarkButton() const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    FilterView* contentView_;
    std::unique_ptr<FilterController> controller_;
    QPointer<ProgressButton> closeButton_;
    QPointer<ProgressButton> checkmarkButton_;
};
