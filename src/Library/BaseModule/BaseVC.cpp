/*
 * Gives screens their shared handling of errors, loading and lost connections. Presenter requests
 * are queued on the main thread; an ErrorBuilder then goes to the error handler, which reaches
 * back through showNoConnectionState() and the closures set in bindErrorHandler(). The two
 * overlays are created on demand and placed by layoutOverlays(), both at creation and on each
 * layout pass. Queued work and closures that need the controller hold it through a QPointer, since
 * it may be gone when they run.
 */
#include "Library/BaseModule/BaseVC.h"

#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/InteractivePopGesture.h"
#include "Platform/Widgets/NavigationController.h"

#include <QWidget>

BaseVC::BaseVC(std::unique_ptr<VyxErrorsHandler> errorHandler, QObject* parent)
    : ui::ViewController(parent)
    , errorHandler_(std::move(errorHandler))
{
    bindErrorHandler();
}

BaseVC::~BaseVC()
{
    // The handler's closures refer to this controller; none may run once it is going.
    if (errorHandler_) {
        errorHandler_->setOnDataLoaded({});
        errorHandler_->setIsTopVCBlock({});
    }
}

void BaseVC::bindErrorHandler()
{
    if (!errorHandler_)
        return;
    QPointer<BaseVC> weakSelf(this);
    errorHandler_->setOnDataLoaded([weakSelf] {
        if (weakSelf && weakSelf->noConnectionView_)
            weakSelf->noConnectionView_->hide();
    });
    errorHandler_->setIsTopVCBlock([weakSelf] { return weakSelf && weakSelf->isTopViewController(); });
}

void BaseVC::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The navigation controller is shared between screens, so the bar and the pop gesture are set
    // explicitly here instead of relying on what an earlier screen left.
    if (ui::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, false);
        if (ui::InteractivePopGesture* gesture = navigation->interactivePopGestureRecognizer()) {
            gesture->setDelegate({});
            gesture->setEnabled(true);
        }
    }
}

ActivityIndicatorView* BaseVC::animatedActivityIndicator()
{
    // A QPointer turns null when its widget is destroyed, so a lost indicator is made anew on the
    // next request.
    if (!animatedActivityIndicator_) {
        animatedActivityIndicator_ = new ActivityIndicatorView(view());
        animatedActivityIndicator_->stop();
        animatedActivityIndicator_->hide();
        animatedActivityIndicator_->raise();
        layoutOverlays();
    }
    return animatedActivityIndicator_;
}

ActivityIndicatorView* BaseVC::animatedActivityIndicatorIfMade() const
{
    return animatedActivityIndicator_;
}

NoConnectionView* BaseVC::noConnectionViewIfMade() const
{
    return noConnectionView_;
}

NoConnectionView* BaseVC::noConnectionView()
{
    if (!noConnectionView_) {
        // The top inset is read once, before the first layout needs it; later layouts reuse the
        // stored value.
        noConnectionTop_ = safeAreaInsets().top();
        noConnectionView_ = new NoConnectionView(view());
        noConnectionView_->hide();
        layoutOverlays();
    }
    return noConnectionView_;
}

void BaseVC::layoutOverlays()
{
    // Uses viewIfLoaded() so that a layout request does not itself load the view.
    QWidget* root = viewIfLoaded();
    if (!root)
        return;
    if (animatedActivityIndicator_) {
        QRect frame(0, 0, ActivityIndicatorView::kSize, ActivityIndicatorView::kSize);
        frame.moveCenter(root->rect().center());
        animatedActivityIndicator_->setGeometry(frame);
    }
    // The overlay fills the view below the stored inset: with a height of 480 and an inset of 64
    // it starts at 64 and is 416 high. A view shorter than the inset gives height 0, not a
    // negative one.
    if (noConnectionView_)
        noConnectionView_->setGeometry(0, noConnectionTop_, root->width(),
                                       std::max(0, root->height() - noConnectionTop_));
}

void BaseVC::viewWillLayoutSubviews()
{
    layoutOverlays();
    ui::ViewController::viewWillLayoutSubviews();
}

// A plain text is shown even if this controller has gone by then, because the alert goes on the
// top-most controller; an ErrorBuilder is dropped without the controller or its handler.
void BaseVC::showError(const ShowErrorArgument& error)
{
    QPointer<BaseVC> weakSelf(this);
    MainQueue::async([weakSelf, error] {
        if (const QString* message = std::get_if<QString>(&error)) {
            auto* alert = new ui::AlertController(*message, std::nullopt);
            alert->addAction(
                ui::AlertAction(AlertManager::title(AlertManager::AlertButton::ok), ui::AlertAction::Style::Cancel));
            AlertManager::present(alert);
            return;
        }
        if (weakSelf && weakSelf->errorHandler_)
            weakSelf->errorHandler_->handle(std::get<ErrorBuilder>(error), weakSelf);
    });
}

void BaseVC::showLoading(bool show)
{
    QPointer<BaseVC> weakSelf(this);
    MainQueue::async([weakSelf, show] {
        if (!weakSelf)
            return;
        if (show) {
            ActivityIndicatorView* indicator = weakSelf->animatedActivityIndicator();
            // Raised on each showing, since sibling views may have been added above it after it
            // was made.
            indicator->raise();
            indicator->show();
            indicator->play();
        } else if (weakSelf->animatedActivityIndicator_) {
            weakSelf->animatedActivityIndicator_->hide();
            weakSelf->animatedActivityIndicator_->stop();
        }
    });
}

void BaseVC::showNetworkActivity(bool show)
{
    MainQueue::async([show] { ui::Application::shared()->setNetworkActivityIndicatorVisible(show); });
}

bool BaseVC::isTopViewController() const
{
    return keyWindowTopMostViewController() == this;
}

// Without an error handler this reads false and setDataLoadedOnce() has no effect, as the flag
// lives in the handler.
bool BaseVC::dataLoadedOnce() const
{
    return errorHandler_ && errorHandler_->dataLoadedOnce();
}

void BaseVC::setDataLoadedOnce(bool loaded)
{
    if (errorHandler_)
        errorHandler_->setDataLoadedOnce(loaded);
}

// The error's content is not used; the overlay stays until the handler's data-loaded closure hides
// it.
void BaseVC::showNoConnectionState(const ErrorBuilder&)
{
    NoConnectionView* overlay = noConnectionView();
    overlay->show();
    overlay->raise();
}
