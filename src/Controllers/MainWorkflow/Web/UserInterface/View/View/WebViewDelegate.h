#pragma once

#include <QString>

// The web page's controller, as its content view sees it.
class WebViewDelegate
{
public:
    virtual ~WebViewDelegate() = default;

    // A link of the document was activated; its address, absolute.
    virtual void didTapLink(const QString& urlString) = 0;
};
