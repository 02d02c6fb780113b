/*
 * Links the page's events to the interactor and the wireframe. configure stores the address,
 * viewDidSetup asks for it, and the interactor answers through didLoad within the same call, which
 * starts the view's load. An address configured after that is stored but not loaded by itself.
 */
#include "Controllers/MainWorkflow/Web/ApplicationLogic/WebPresenter.h"

#include "Controllers/MainWorkflow/Web/ApplicationLogic/Interactor/WebInteractorInput.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebViewInterface.h"
#include "Controllers/MainWorkflow/Web/WebWireframe.h"
#include "Library/BaseModule/SafariPageWireframe.h"

WebPresenter::WebPresenter(std::shared_ptr<WebInteractorInput> interactor, std::unique_ptr<WebWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

WebPresenter::~WebPresenter() = default;

void WebPresenter::setUserInterface(WebViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void WebPresenter::configure(const QString& title, const QUrl& url)
{
    if (WebViewInterface* view = userInterface_.get())
        view->setPageTitle(title);
    interactor_->setUrl(url);
}

void WebPresenter::openLink(const QString& urlString)
{
    // The Safari wireframe is a temporary for this one call, opening from the page's own
    // controller.
    SafariPageWireframe().open(urlString, wireframe_->viewController());
}

void WebPresenter::viewDidSetup()
{
    interactor_->loadPage();
}

void WebPresenter::backSelected()
{
    wireframe_->close(true);
}

void WebPresenter::didLoad(const QUrl& url)
{
    WebViewInterface* view = userInterface_.get();
    if (!view)
        return;
    // Set as the load starts, so it doesn't tell whether the document arrived.
    view->setDataLoadedOnce(true);
    view->load(url);
}
