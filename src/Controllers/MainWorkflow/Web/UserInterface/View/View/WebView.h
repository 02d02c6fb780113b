#pragma once

#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/WebViewNavigationDelegate.h"

#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class WebViewDelegate;

// The web page's content: white until a document has shown. The web view is made on first use
// but becomes the lowest subview only when a navigation has finished, so a load that fails
// leaves the page white. Its constraints are made once, at the first layout pass after that,
// leaving 49 points plus the bottom safe-area inset of that pass for the tab bar. Links of the
// document are never followed here: each goes to the delegate.
class WebView : public QWidget, public ui::WebViewNavigationDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kTabBarHeight = 49;

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // Not owned: the controller owns this view and outlives it.
    void setDelegate(WebViewDelegate* delegate) { delegate_ = delegate; }

    // Made on first use.
    ui::WebView* webView();
    // The constraints that place the web view (empty until it is laid out, then made once).
    const std::vector<ui::LayoutConstraint>& webViewConstraints() const { return webViewConstraints_; }

    Policy decidePolicy(ui::WebView& webView, Kind kind, const std::optional<QUrl>& url) override;
    void didFinishNavigation(ui::WebView& webView) override;

private:
    void layoutWebView();

    WebViewDelegate* delegate_ = nullptr;
    bool firstLayout_ = true;
    // Owned here until it is inserted as a subview.
    std::unique_ptr<ui::WebView> pendingWebView_;
    ui::WebView* webView_ = nullptr;
    std::vector<ui::LayoutConstraint> webViewConstraints_;
};
