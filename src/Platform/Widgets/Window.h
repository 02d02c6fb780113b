#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

class ViewController;

// The phone window: a 375 x 812 point portrait surface (one point is one pixel) with a replaceable
// root controller and a layer above it for presented controllers. It turns to 812 x 375 points
// while the controller presented full screen on top asks for a landscape orientation.
//
// The window owns its root controller and deletes a replaced one. Showing the window (or setting a
// root while it is shown) makes the root appear; hiding it makes the shown controllers disappear;
// minimising and restoring fire no appearance callback.
class Window : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 812;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    ViewController* rootViewController() const;
    void setRootViewController(ViewController* controller);

    // Makes this the application's key window and shows it. The key window stays the one made key
    // last, whatever window the desktop gives the input focus to.
    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;

    // The controllers presented in this window, lowest first.
    QList<ViewController*> presentedViewControllers() const;
    // The last presented controller, or the root when nothing is presented.
    ViewController* topPresentedViewController() const;

    // Portrait, or the orientation the full-screen presented controller that covers the window
    // asks for (ViewController::preferredInterfaceOrientationForPresentation); the window's size
    // follows it (landscape: kHeight x kWidth). Covered again or gone, the window turns back.
    Qt::ScreenOrientation interfaceOrientation() const { return orientation_; }

    // Insets of the window that its content keeps clear of (0 by default).
    QMargins safeAreaInsets() const;
    void setSafeAreaInsets(const QMargins& insets);

    // The desktop window's title names the screen on top (ViewController::desktopTitle): in the
    // top-most presented layer that names one (else the root's), the deepest controller with a
    // name along its tab and navigation chain; without any, the application's title set here. It
    // follows appearances, presentations, tab changes and title changes.
    QString applicationTitle() const { return applicationTitle_; }
    void setApplicationTitle(const QString& title);
    void refreshTitle();

    // The widget that holds the views of presented controllers, above the root view.
    QWidget* presentationLayer() const;

    void setVisible(bool visible) override;

signals:
    void rootViewControllerChanged(ViewController* controller);
    void safeAreaInsetsChanged(const QMargins& insets);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ViewController;

    // Presentation stack, kept by ViewController::present/dismiss.
    void pushPresentation(ViewController* presented);
    void rootDestroyed(ViewController* root);
    void removePresentations(const QList<ViewController*>& removed);
    // Shows the layers that are not covered by a full-screen layer above them, and turns the
    // window to the orientation of the one below all others that show.
    void updateLayerVisibility();
    // Shows (or hides) the layers of `shown` that are to be shown (or the others).
    void setLayersVisible(const QList<ViewController*>& shown, bool visible);
    void followOrientation(const QList<ViewController*>& shown);
    // The controllers whose views fill a shown layer (the root and the presented ones not covered).
    QList<ViewController*> shownLayerControllers() const;
    void forEachController(const std::function<void(ViewController*)>& visit) const;
    // The deepest name along the tab and navigation chain from `layer`, or empty.
    static QString nameInLayer(ViewController* layer);

    QWidget* rootHost_ = nullptr;
    QWidget* presentationLayer_ = nullptr;
    ViewController* root_ = nullptr;
    QList<QPointer<ViewController>> presented_;
    QMargins safeAreaInsets_;
    QString applicationTitle_;
    Qt::ScreenOrientation orientation_ = Qt::PortraitOrientation;
};

} // namespace ui
