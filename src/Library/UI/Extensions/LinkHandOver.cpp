#include "Library/UI/Extensions/LinkHandOver.h"

#include <QObject>

ui::WebViewNavigationDelegate::Policy handOverLinks(QObject* context, ui::WebViewNavigationDelegate::Kind kind,
                                                    const std::optional<QUrl>& url,
                                                    std::function<void(const QString&)> open)
{
    using Policy = ui::WebViewNavigationDelegate::Policy;
    if (kind != ui::WebViewNavigationDelegate::Kind::linkActivated || !url)
        return Policy::allow;
    // Later: the web view finishes its decision first, and whatever the opener does cannot pull
    // the view away under it.
    QMetaObject::invokeMethod(
        context, [open = std::move(open), address = url->toString(QUrl::FullyEncoded)] { open(address); },
        Qt::QueuedConnection);
    return Policy::cancel;
}
