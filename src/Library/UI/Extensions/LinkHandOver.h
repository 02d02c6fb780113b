#pragma once

#include "Platform/Widgets/WebViewNavigationDelegate.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

// The navigation policy of a web view that follows no link itself: a link activation with an
// address is cancelled, and the address (absolute, encoded) goes to `open` on a later pass of the
// event loop, while `context` lives. Every other navigation is allowed.
ui::WebViewNavigationDelegate::Policy handOverLinks(QObject* context, ui::WebViewNavigationDelegate::Kind kind,
                                                    const std::optional<QUrl>& url,
                                                    std::function<void(const QString&)> open);
