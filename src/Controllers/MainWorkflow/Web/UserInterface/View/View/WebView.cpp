/*
 * Holds the web view back until a navigation has finished, then inserts and places it. webView()
 * creates it outside the widget tree, didFinishNavigation makes it a child and asks for a layout,
 * and the layout hook adds the constraints once.
 */
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebView.h"

#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebViewDelegate.h"
#include "Library/UI/Extensions/LinkHandOver.h"
#include "Library/UI/Extensions/SafeAreaInsets.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/WebView.h"

using ui::Layout;
using ui::LayoutAttribute;

WebView::WebView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
    Layout::setLayoutHook(this, [this] { layoutWebView(); });
}

WebView::~WebView()
{
    // The web view is destroyed only after this body, as a member or as a child, so it must first
    // stop pointing at this delegate.
    if (webView_)
        webView_->setNavigationDelegate(nullptr);
}

ui::WebView* WebView::webView()
{
    if (!webView_) {
        pendingWebView_ = std::make_unique<ui::WebView>();
        webView_ = pendingWebView_.get();
        webView_->setNavigationDelegate(this);
    }
    return webView_;
}

void WebView::didFinishNavigation(ui::WebView& webView)
{
    if (&webView != webView_)
        return;
    // True only for the first finished navigation; later ones find the web view already inserted.
    if (pendingWebView_) {
        // From now on a child of this view, which owns it.
        pendingWebView_.release()->setParent(this);
        webView_->show();
    }
    webView_->lower();
    Layout::setNeedsLayout(this);
}

void WebView::layoutWebView()
{
    // The flag stays set while the web view isn't inserted yet, so early layout passes don't use
    // up the single placement.
    if (!firstLayout_ || !webView_ || webView_->parentWidget() != this)
        return;
    firstLayout_ = false;
    const qreal bottomInset = safeAreaInsets(*this).bottom();
    // The bottom offset is negative to end above this view's edge: an inset of 34 gives -49 - 34 =
    // -83.
    webViewConstraints_ = {
        Layout::equal(webView_, LayoutAttribute::left, this, LayoutAttribute::left),
        Layout::equal(webView_, LayoutAttribute::right, this, LayoutAttribute::right),
        Layout::equal(webView_, LayoutAttribute::top, this, LayoutAttribute::top),
        Layout::equal(webView_, LayoutAttribute::bottom, this, LayoutAttribute::bottom, -kTabBarHeight - bottomInset),
    };
}

ui::WebViewNavigationDelegate::Policy WebView::decidePolicy(ui::WebView&, Kind kind, const std::optional<QUrl>& url)
{
    // The view keeps its document.
    return handOverLinks(this, kind, url, [this](const QString& address) {
        // Without a delegate the address is dropped.
        if (delegate_)
            delegate_->didTapLink(address);
    });
}
