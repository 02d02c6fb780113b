#pragma once

#include <QUrl>

#include <optional>

class WebInteractorInput
{
public:
    virtual ~WebInteractorInput() = default;

    virtual std::optional<QUrl> url() const = 0;
    virtual void setUrl(const QUrl& url) = 0;
    // Hands the address to the output at once; nothing without one.
    virtual void loadPage() = 0;
};
