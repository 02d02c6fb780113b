#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>

#include "Platform/Widgets/StatusBarStyle.h"

#include <functional>
#include <optional>

class QLayout;
class QWidget;

namespace ui {

class NavigationController;
class NavigationItem;
class TabBarController;
class Window;

// One screen (or a container of screens) of the phone window.
//
// The root view is created on first use of view(): loadView() makes it (by default a plain widget)
// and viewDidLoad() follows. The four appearance callbacks are fired by the containers (window,
// navigation and tab-bar controllers, presentation), never by Qt's own show and hide events, in this
// order for every change: the leaving controller's viewWillDisappear, the arriving controller's
// viewWillAppear, then the did-callbacks. Minimising the window fires none of them.
//
// Ownership: a container owns the controllers it holds (child controllers, a navigation stack, the
// tab pages, a presented controller) and deletes the ones it drops. A controller that is in no
// container belongs to whoever created it.
class ViewController : public QObject
{
    Q_OBJECT

public:
    enum class ModalPresentationStyle {
        // The default: a sheet over the presenter; the presenter stays on screen and gets no
        // appearance callbacks.
        Automatic,
        // Covers the whole window; the presenter is hidden and gets its disappearance callbacks.
        FullScreen,
        // Covers the whole window with a see-through layer; the presenter stays on screen and gets
        // no appearance callbacks (used by alerts).
        OverFullScreen,
    };

    enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The root view, created (loadView, viewDidLoad) on first use.
    QWidget* view();
    QWidget* viewIfLoaded() const;
    bool isViewLoaded() const;
    // Whether a root view was ever installed; stays true after that view is destroyed with its
    // window, so an owner does not delete a view it handed over.
    bool wasViewLoaded() const { return viewWasLoaded_; }
    void loadViewIfNeeded();

    QString title() const;
    void setTitle(const QString& title);
    // The name the desktop window's title gives this screen while it is on top: the one set here,
    // or the title. A page whose navigation bar shows no title (a product's page, named in its
    // header) sets its name here.
    QString desktopTitle() const;
    void setDesktopTitle(const QString& title);

    // The items the navigation bar shows while this controller is on top of a navigation stack.
    NavigationItem* navigationItem();

    // Containers this controller sits in (nearest first), or null.
    ViewController* parentViewController() const;
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    // The window this controller is shown in (through its containers and presenters), or null.
    Window* window() const;

    // Child controllers of a custom container. addChild calls willMove(this) on the child; the
    // container adds the child's view to its own and then calls didMove(this) on the child.
    // removeFromParent calls didMove(nullptr); the caller calls willMove(nullptr) first.
    QList<ViewController*> childViewControllers() const;
    void addChild(ViewController* child);
    void removeFromParent();
    virtual void willMove(ViewController* parent);
    virtual void didMove(ViewController* parent);

    // Presentation. present() puts the controller above this one's window content and runs the
    // completion once, on a later pass of the event loop, after the change. It is refused (logged,
    // the completion does not run) when this controller is in no window, already presents one,
    // or lies under another presented controller; present from the top-most controller. The
    // animated flags are accepted for the screens' sake; changes happen at once. dismiss() closes the controller this
    // one presents (with everything presented above it), or, when it presents none, this controller itself. The
    // controller a container presents counts as presented by its children too.
    ModalPresentationStyle modalPresentationStyle() const;
    void setModalPresentationStyle(ModalPresentationStyle style);
    void present(ViewController* controller, bool animated, std::function<void()> completion = {});
    void dismiss(bool animated, std::function<void()> completion = {});
    // The controller presented by this one or, as on the phone, by one of its containers.
    ViewController* presentedViewController() const;
    // The controller that presented this one or one of its containers, or null.
    ViewController* presentingViewController() const;

    AppearanceState appearanceState() const;

    // Insets of the root view that the window's safe area covers.
    QMargins safeAreaInsets() const;

    // The orientation this screen asks for when it is presented full screen: the window turns to
    // it while the screen covers the window (Window::interfaceOrientation). Portrait by default.
    virtual Qt::ScreenOrientation preferredInterfaceOrientationForPresentation() const
    {
        return Qt::PortraitOrientation;
    }

    // The status-bar style this screen wants while shown (the system's by default).
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::standard; }

    // Starts or ends an appearance change, firing viewWill... or viewDid... on this controller and
    // forwarding it to the children that show with it. Containers call these; a repeated call for
    // the state the controller is already in does nothing.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

signals:
    void titleChanged(const QString& title);

protected:
    // Makes the root view; an override calls setView() with its own widget.
    virtual void loadView();
    void setView(QWidget* view);
    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    // Before the root view lays its subviews out (its size changed or its layout was requested).
    virtual void viewWillLayoutSubviews() { }
    // The window's safe-area insets changed.
    virtual void viewSafeAreaInsetsDidChange() { }

    // The children that take part in this controller's appearance changes. By default the loaded
    // children whose views sit inside this controller's view; containers answer their shown child.
    virtual QList<ViewController*> childrenForAppearance() const;
    // Whether a child's view being shown or hidden by Qt (inside this controller's visible view)
    // makes that child appear or disappear. True for custom containers; the built-in containers
    // fire their children's callbacks themselves.
    virtual bool forwardsAppearanceByChildVisibility() const { return true; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Containers: add or remove a controller as a child without the willMove/didMove calls.
    void attachChild(ViewController* child, int index = -1);
    void detachChild(ViewController* child);

    // A container replacing all its children: the new list (without duplicates and without the
    // container itself) and the controllers it adds and drops.
    struct ChildrenChange {
        QList<ViewController*> controllers;
        QList<ViewController*> added;
        QList<ViewController*> removed;
    };
    // Empty when the requested list equals the current children.
    std::optional<ChildrenChange> childrenChange(const QList<ViewController*>& requested) const;
    // willMove on the arriving and leaving children.
    void beginChildrenChange(const ChildrenChange& change);
    // Takes the leaving children (and their views, out of the pages layout) away and puts the
    // new list in place.
    void applyChildrenChange(const ChildrenChange& change, QLayout* pages);
    // didMove on the arriving and leaving children; the leaving ones are deleted on a later pass
    // (one of them may be removing itself from one of its own handlers).
    void endChildrenChange(const ChildrenChange& change);

private:
    friend class Window;

    void notifySafeAreaInsetsChanged();
    // The outermost container of this controller (itself when it has no parent).
    ViewController* presentationRoot() const;
    // This controller or the nearest container of it that presents a controller, or null.
    ViewController* presentationOwner() const;

    QPointer<QWidget> view_;
    bool viewWasLoaded_ = false;
    bool loadingView_ = false;
    QString title_;
    QString desktopTitle_;
    NavigationItem* navigationItem_ = nullptr;
    ViewController* parent_ = nullptr; // the parent owns this controller and outlives it
    QList<ViewController*> children_;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::Automatic;
    QPointer<ViewController> presented_;
    ViewController* presenting_ = nullptr; // the presenter owns this controller and outlives it
    QPointer<QWidget> presentationHost_;
    Window* window_ = nullptr; // set while this is a window's root; the window clears it
    AppearanceState appearance_ = AppearanceState::Disappeared;
    bool appearanceAnimated_ = false;
};

} // namespace ui
