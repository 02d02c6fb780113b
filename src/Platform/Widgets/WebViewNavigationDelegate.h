#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace ui {

class WebView;

// Decides every navigation of a WebView and hears how loads end. Without a delegate every
// navigation is allowed.
class WebViewNavigationDelegate
{
public:
    enum class Kind { linkActivated, other };
    enum class Policy { allow, cancel };

    virtual ~WebViewNavigationDelegate() = default;
    // Asked before each navigation, the first load included: a followed link, or anything else
    // (load(), loadHTMLString()). The address is absolute, or none (an HTML text, a link without
    // address or with one relative to a document that has none).
    virtual Policy decidePolicy(WebView&, Kind, const std::optional<QUrl>&) { return Policy::allow; }
    // On a later pass of the event loop after a document showed; never after a failure.
    virtual void didFinishNavigation(WebView&) { }
    // On a later pass of the event loop after a load failed; the document shown before stays.
    virtual void didFailNavigation(WebView&, const QString&) { }
};

} // namespace ui
