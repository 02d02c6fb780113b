#pragma once

#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class DisclaimersController;
class DisclaimersModuleInterface;
class DisclaimersView;

// The list of the legal documents; a tap on one pushes it as a web page.
class DisclaimersVC : public ModuleVC<DisclaimersViewInterface>
{
    Q_OBJECT

public:
    explicit DisclaimersVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~DisclaimersVC() override;

    std::shared_ptr<DisclaimersModuleInterface> eventHandler;

    DisclaimersView* contentView() const { return contentView_; }
    DisclaimersController* controller() const { return controller_.get(); }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Owned until loadView() makes it the root view.
    std::unique_ptr<DisclaimersView> ownedContentView_;
    DisclaimersView* contentView_;
    std::unique_ptr<DisclaimersController> controller_;
};
