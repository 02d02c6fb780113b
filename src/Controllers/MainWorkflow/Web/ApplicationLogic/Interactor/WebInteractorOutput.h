/*
 * Receives the address inside the interactor's loadPage call, before it returns.
 */
#pragma once

#include <QUrl>

class WebInteractorOutput
{
public:
    virtual ~WebInteractorOutput() = default;

    virtual void didLoad(const QUrl& url) = 0;
};
