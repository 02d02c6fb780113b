#pragma once

#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/ViewController.h"

#include <QList>

namespace ui {

class InteractivePopGesture;
class NavigationBar;

// A stack of controllers under one navigation bar; the top one is shown.
//
// Push, pop and replacement fire the appearance callbacks of the leaving and the arriving top
// controller (while the navigation controller itself is on screen) and delete the controllers
// that leave the stack. The bar takes its look from NavigationBarAppearance::defaultAppearance()
// at construction.
class NavigationController : public ViewController
{
    Q_OBJECT

public:
    explicit NavigationController(ViewController* rootViewController = nullptr, QObject* parent = nullptr);
    ~NavigationController() override;

    QList<ViewController*> viewControllers() const;
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);

    void pushViewController(ViewController* controller, bool animated);
    // Each returns without effect when there is nothing to pop; popped controllers are deleted on
    // a later pass of the event loop.
    void popViewController(bool animated);
    void popToRootViewController(bool animated);
    void popToViewController(ViewController* controller, bool animated);

    ViewController* topViewController() const;
    // The top controller, or the controller this navigation controller presents when it does.
    ViewController* visibleViewController() const;

    // The shown screen chooses: the top controller's style, the system's without one.
    StatusBarStyle preferredStatusBarStyle() const override;

    NavigationBar* navigationBar();
    // The back swipe over the content (created with the view).
    InteractivePopGesture* interactivePopGestureRecognizer();
    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden, bool animated);

signals:
    void viewControllersChanged();

protected:
    void loadView() override;
    QList<ViewController*> childrenForAppearance() const override;
    bool forwardsAppearanceByChildVisibility() const override { return false; }
    void viewSafeAreaInsetsDidChange() override;

private:
    // Replaces the stack with the given one, firing the top's appearance change and dropping the
    // controllers that left.
    void replaceStack(const QList<ViewController*>& controllers, bool animated);
    void showTop();
    void refreshBar();

    NavigationBar* bar_ = nullptr;
    QWidget* content_ = nullptr;
    InteractivePopGesture* popGesture_ = nullptr;
    NavigationBarAppearance appearance_;
    bool barHidden_ = false;
    QList<QMetaObject::Connection> itemConnections_;
};

} // namespace ui
