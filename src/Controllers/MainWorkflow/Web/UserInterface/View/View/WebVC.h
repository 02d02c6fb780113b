#pragma once

#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebViewDelegate.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class WebModuleInterface;
class WebView;

// A pushed page with one document under a title, and a back button titled after the page below.
class WebVC : public ModuleVC<WebViewInterface>, public WebViewDelegate
{
    Q_OBJECT

public:
    explicit WebVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~WebVC() override;

    std::shared_ptr<WebModuleInterface> eventHandler;

    WebView* contentView() const { return contentView_; }

    void setPageTitle(const QString& title) override { setTitle(title); }
    void load(const QUrl& url) override;

    void didTapLink(const QString& urlString) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Owned until loadView() makes it the root view.
    std::unique_ptr<WebView> ownedContentView_;
    WebView* contentView_;
};
