#pragma once

#include "Library/BaseModule/BaseViewInterface.h"
#include "Library/BaseModule/ErrorHandlingTarget.h"
#include "Platform/Widgets/ViewController.h"

#include <QPointer>

#include <memory>

class ActivityIndicatorView;
class NoConnectionView;
class VyxErrorsHandler;

// The base of every screen's view controller: owns the screen's error handler, the loading
// animation and the no-connection overlay, and answers the presenters' common requests.
class BaseVC : public ui::ViewController, public BaseViewInterface, public ErrorHandlingTarget
{
    Q_OBJECT

public:
    explicit BaseVC(std::unique_ptr<VyxErrorsHandler> errorHandler, QObject* parent = nullptr);
    ~BaseVC() override;

    VyxErrorsHandler* errorHandler() const { return errorHandler_.get(); }

    // Both made on first use, hidden.
    ActivityIndicatorView* animatedActivityIndicator();
    NoConnectionView* noConnectionView();
    // Without creating them.
    ActivityIndicatorView* animatedActivityIndicatorIfMade() const;
    NoConnectionView* noConnectionViewIfMade() const;

    void showError(const ShowErrorArgument& error) override;
    void showLoading(bool show) override;
    void showNetworkActivity(bool show) override;
    bool isTopViewController() const override;
    bool dataLoadedOnce() const override;
    void setDataLoadedOnce(bool loaded) override;

    void showNoConnectionState(const ErrorBuilder& error) override;

protected:
    // Sets the handler's data-loaded and top-screen closures (both hold this controller weakly).
    // Run by the constructor, before any subclass exists, so it is not virtual: a screen that
    // needs more of its handler sets it up in its own constructor.
    void bindErrorHandler();

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    void layoutOverlays();

    std::unique_ptr<VyxErrorsHandler> errorHandler_;
    QPointer<ActivityIndicatorView> animatedActivityIndicator_;
    QPointer<NoConnectionView> noConnectionView_;
    int noConnectionTop_ = 0;
};
