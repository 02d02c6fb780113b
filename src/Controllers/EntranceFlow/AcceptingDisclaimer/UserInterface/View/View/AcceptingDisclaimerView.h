#pragma once

#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/WebViewNavigationDelegate.h"

#include <QUrl>
#include <QWidget>

#include <vector>

class AcceptingDisclaimerViewDelegate;
class ShadowButton;

namespace ui {
class WebView;
}

// The terms document in a white card with a faint shadow, and the accept button 16 points above
// the bottom. The button is made with the view, its constraints at the first layout pass (with
// the bottom safe-area inset of that pass); the card and its web view on the first show().
// Links of the document are never followed here: each goes to the delegate.
class AcceptingDisclaimerView : public QWidget, public ui::WebViewNavigationDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kMargin = 16;
    static constexpr qreal kButtonHeight = 44;

    explicit AcceptingDisclaimerView(QWidget* parent = nullptr);
    ~AcceptingDisclaimerView() override;

    // Not owned: the controller owns this view and outlives it.
    void setDelegate(AcceptingDisclaimerViewDelegate* delegate) { delegate_ = delegate; }

    // Loads the document (60-second time-out); nothing without a location.
    void show(const std::optional<QUrl>& url);

    ShadowButton* acceptButton() const { return acceptButton_; }
    // Null until the first show().
    QWidget* webViewContainer() const { return webViewContainer_; }
    ui::WebView* disclaimerWebView() const { return disclaimerWebView_; }
    // The constraints that place the button (made once).
    const std::vector<ui::LayoutConstraint>& acceptButtonConstraints() const { return acceptButtonConstraints_; }

    Policy decidePolicy(ui::WebView& webView, Kind kind, const std::optional<QUrl>& url) override;

private:
    void makeWebView();
    void layoutAcceptButton();

    AcceptingDisclaimerViewDelegate* delegate_ = nullptr;
    bool firstLayout_ = true;
    QWidget* webViewContainer_ = nullptr;
    ui::WebView* disclaimerWebView_ = nullptr;
    ShadowButton* acceptButton_ = nullptr;
    std::vector<ui::LayoutConstraint> acceptButtonConstraints_;
};
