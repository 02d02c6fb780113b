/*
 * Connects the page's view to its presenter. Loading the view reports viewDidSetup, which can call
 * load() before it returns; back taps and activated links go the other way, to the event handler.
 */
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebVC.h"

#include "Controllers/MainWorkflow/Web/ApplicationLogic/WebModuleInterface.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/WebView.h"

#include <QPointer>

WebVC::WebVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , ownedContentView_(std::make_unique<WebView>())
    , contentView_(ownedContentView_.get())
{
    contentView_->setDelegate(this);
}

WebVC::~WebVC() = default;

void WebVC::loadView()
{
    // Ownership passes to the base controller here, while contentView_ keeps pointing at the same
    // view.
    setView(ownedContentView_.release());
}

void WebVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler)
        eventHandler->viewDidSetup();
    // The back button's action may outlive this controller; the QPointer turns null then and the
    // tap does nothing.
    QPointer<WebVC> weakSelf(this);
    addBackButtonToPreviousPage([weakSelf] {
        if (weakSelf && weakSelf->eventHandler)
            weakSelf->eventHandler->backSelected();
    });
}

void WebVC::load(const QUrl& url)
{
    contentView_->webView()->load(url);
}

void WebVC::didTapLink(const QString& urlString)
{
    if (eventHandler)
        eventHandler->openLink(urlString);
}
