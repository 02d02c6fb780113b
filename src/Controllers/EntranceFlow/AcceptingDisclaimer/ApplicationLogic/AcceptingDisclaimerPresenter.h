#pragma once

#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/AcceptingDisclaimerModuleInterface.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/Interactor/AcceptingDisclaimerInteractorOutput.h"

#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class AcceptingDisclaimerInteractorInput;
class AcceptingDisclaimerModuleDelegate;
class AcceptingDisclaimerViewInterface;
class AcceptingDisclaimerWireframe;

class AcceptingDisclaimerPresenter : public AcceptingDisclaimerModuleInterface,
                                     public AcceptingDisclaimerInteractorOutput
{
public:
    // The user default that records the acceptance (read at start-up).
    static constexpr const char* kDisclaimerKey = "kDisclaimerKey";

    AcceptingDisclaimerPresenter(std::shared_ptr<AcceptingDisclaimerInteractorInput> interactor,
                                 std::unique_ptr<AcceptingDisclaimerWireframe> wireframe);
    ~AcceptingDisclaimerPresenter() override;

    // Held weakly: the view controller holds this presenter.
    void setUserInterface(AcceptingDisclaimerViewInterface* userInterface);
    // Not owned: the root wireframe outlives the module.
    void setModuleDelegate(AcceptingDisclaimerModuleDelegate* moduleDelegate) { moduleDelegate_ = moduleDelegate; }

    void viewDidSetup() override;
    void accept() override;
    void openLink(const QString& urlString) override;

    void didLoadTerms(const std::optional<QUrl>& url) override;

private:
    std::shared_ptr<AcceptingDisclaimerInteractorInput> interactor_;
    std::unique_ptr<AcceptingDisclaimerWireframe> wireframe_;
    WeakUserInterface<AcceptingDisclaimerViewInterface> userInterface_;
    AcceptingDisclaimerModuleDelegate* moduleDelegate_ = nullptr;
    // The terms are accepted once: a tap that comes after the button's throttle, while the tabs
    // are still on their way, starts no second main workflow.
    bool accepted_ = false;
};
