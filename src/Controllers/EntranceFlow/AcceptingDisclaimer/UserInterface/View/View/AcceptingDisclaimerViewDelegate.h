#pragma once

#include <QString>

// The terms view's controller, as the view sees it.
class AcceptingDisclaimerViewDelegate
{
public:
    virtual ~AcceptingDisclaimerViewDelegate() = default;

    virtual void didTapAccept() = 0;
    // A link of the document was activated; its address, absolute.
    virtual void didTapLink(const QString& urlString) = 0;
};
