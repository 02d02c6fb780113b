#pragma once

#include "Controllers/EntranceFlow/Auth/ApplicationLogic/AuthModuleInterface.h"
#include "Controllers/EntranceFlow/Auth/ApplicationLogic/Interactor/AuthInteractorOutput.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <functional>
#include <memory>

class AuthInteractorInput;
class AuthViewInterface;
class AuthWireframe;

// The login's presenter: a "Subscriber" reply closes the screen and then runs the caller's
// action; the two other roles put the view into the confirm state; failures are shown by the
// view's error handler.
class AuthPresenter : public AuthModuleInterface, public AuthInteractorOutput
{
public:
    AuthPresenter(std::shared_ptr<AuthInteractorInput> interactor, std::unique_ptr<AuthWireframe> wireframe);
    ~AuthPresenter() override;

    // The view is held weakly.
    void setUserInterface(AuthViewInterface* userInterface);
    // The close control's action, run before the screen closes.
    void setOnBackSelectedBlock(std::function<void()> block) { onBackSelectedBlock_ = std::move(block); }

    void viewDidSetup() override;
    void backSelected() override;
    void login(const QString& email) override;
    void confirm() override;

    void didLogin(int status, const std::optional<QString>& email) override;
    void didFail(const ErrorBuilder& error) override;

private:
    std::shared_ptr<AuthInteractorInput> interactor_;
    std::unique_ptr<AuthWireframe> wireframe_;
    WeakUserInterface<AuthViewInterface> userInterface_;
    std::function<void()> onBackSelectedBlock_;
};
