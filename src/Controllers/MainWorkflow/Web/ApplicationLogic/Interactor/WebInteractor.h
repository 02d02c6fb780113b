/*
 * Keeps the page's address between setUrl and loadPage; a later setUrl replaces it.
 */
#pragma once

#include "Controllers/MainWorkflow/Web/ApplicationLogic/Interactor/WebInteractorInput.h"
#include "Controllers/MainWorkflow/Web/ApplicationLogic/Interactor/WebInteractorOutput.h"

#include <memory>

class WebInteractor : public WebInteractorInput
{
public:
    std::optional<QUrl> url() const override { return url_; }
    void setUrl(const QUrl& url) override { url_ = url; }
    void loadPage() override;

    /* Weak because the presenter shares ownership of this interactor; a shared pointer back would
       be a cycle. */
    std::weak_ptr<WebInteractorOutput> output;

private:
    std::optional<QUrl> url_;
};
