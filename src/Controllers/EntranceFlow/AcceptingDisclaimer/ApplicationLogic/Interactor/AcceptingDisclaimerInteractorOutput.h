#pragma once

#include <QUrl>

#include <optional>

class AcceptingDisclaimerInteractorOutput
{
public:
    virtual ~AcceptingDisclaimerInteractorOutput() = default;

    // The terms document's location, or none when the application carries no such document.
    virtual void didLoadTerms(const std::optional<QUrl>& url) = 0;
};
