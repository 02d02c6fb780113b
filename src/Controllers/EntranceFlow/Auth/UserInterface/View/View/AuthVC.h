#pragma once

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthView.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthViewDelegate.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthViewInterface.h"
#include "Library/BaseModule/BaseVC.h"

#include <QPointer>

#include <memory>

class AppActivityService;
class AuthModuleInterface;

// The login screen's controller, presented modally by the login gate and the refused-session
// handler (which tell it by its class). Coming back to the application in the confirm state asks
// the service again whether the address has been confirmed.
class AuthVC : public BaseVC, public AuthViewInterface, public AuthViewDelegate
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

    // The base controller's answers, here for the presenter that sees this screen as its view.
    void showError(const ShowErrorArgument& error) override { BaseVC::showError(error); }
    void showLoading(bool show) override { BaseVC::showLoading(show); }
    void showNetworkActivity(bool show) override { BaseVC::showNetworkActivity(show); }
    bool isTopViewController() const override { return BaseVC::isTopViewController(); }
    bool dataLoadedOnce() const override { return BaseVC::dataLoadedOnce(); }
    void setDataLoadedOnce(bool loaded) override { BaseVC::setDataLoadedOnce(loaded); }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<AppActivityService> appActivityService_;
    // Owned by the root view once loaded; made with the controller.
    QPointer<AuthView> contentView_;
};
