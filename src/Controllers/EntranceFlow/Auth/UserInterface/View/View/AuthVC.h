#pragma once

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthView.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthViewDelegate.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <QPointer>

#include <memory>

class AppActivityService;
class AuthModuleInterface;

// The login screen's controller, presented modally by the login gate and the refused-session
// handler (which tell it by its class). Coming back to the application in the confirm state asks
// the service again whether the address has been confirmed.
class AuthVC : public ModuleVC<AuthViewInterface>, public AuthViewDelegate
{
    Q_OBJECT

public:
    AuthVC(std::unique_ptr<AppActivityService> appActivityService, std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~AuthVC() override;

    std::shared_ptr<AuthModuleInterface> eventHandler;

    AuthView* contentView() const { return contentView_; }
    AppActivityService* appActivityService() const { return appActivityService_.get(); }

    void setState(const AuthState& state) override;

    void didTapClose() override;
    void didTapLogin(const QString& email) override;
    void didTapConfirm() override;
    void showEmailConfirmationAlert() override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<AppActivityService> appActivityService_;
    // Owned by the root view once loaded; made with the controller.
    QPointer<AuthView> contentView_;
};
