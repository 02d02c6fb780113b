/*
 * Declares the web page's presenter, which the view controller drives through one interface and
 * the interactor answers through the other. setUserInterface has to come before configure, because
 * the title goes straight to the view and isn't kept here.
 */
#pragma once

#include "Controllers/MainWorkflow/Web/ApplicationLogic/Interactor/WebInteractorOutput.h"
#include "Controllers/MainWorkflow/Web/ApplicationLogic/WebModuleInterface.h"

#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class WebInteractorInput;
class WebViewInterface;
class WebWireframe;

class WebPresenter : public WebModuleInterface, public WebInteractorOutput
{
public:
    WebPresenter(std::shared_ptr<WebInteractorInput> interactor, std::unique_ptr<WebWireframe> wireframe);
    // Defined in the source file, where the wireframe's class is complete for the unique_ptr.
    ~WebPresenter() override;

    // Held weakly: the view controller holds this presenter.
    void setUserInterface(WebViewInterface* userInterface);

    void configure(const QString& title, const QUrl& url) override;
    void openLink(const QString& urlString) override;
    void viewDidSetup() override;
    void backSelected() override;

    void didLoad(const QUrl& url) override;

private:
    std::shared_ptr<WebInteractorInput> interactor_;
    std::unique_ptr<WebWireframe> wireframe_;
    // Can be empty, so it is checked before each use.
    WeakUserInterface<WebViewInterface> userInterface_;
};
