/*
 * Runs the terms screen between its view and its interactor. Once the view is set up the presenter
 * asks for the document and passes the answer on to the view; an acceptance is written to the user
 * defaults and handed to the module delegate, and a link goes to the page wireframe.
 */
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/AcceptingDisclaimerPresenter.h"

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerModuleDelegate.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerWireframe.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/Interactor/AcceptingDisclaimerInteractorInput.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerViewInterface.h"
#include "Library/BaseModule/SafariPageWireframe.h"
#include "Platform/Core/UserDefaults.h"

AcceptingDisclaimerPresenter::AcceptingDisclaimerPresenter(
    std::shared_ptr<AcceptingDisclaimerInteractorInput> interactor,
    std::unique_ptr<AcceptingDisclaimerWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

AcceptingDisclaimerPresenter::~AcceptingDisclaimerPresenter() = default;

void AcceptingDisclaimerPresenter::setUserInterface(AcceptingDisclaimerViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void AcceptingDisclaimerPresenter::viewDidSetup()
{
    interactor_->loadTerms();
}

void AcceptingDisclaimerPresenter::didLoadTerms(const std::optional<QUrl>& url)
{
    // The view is held weakly and may be gone; the answer is then dropped.
    AcceptingDisclaimerViewInterface* view = userInterface_.get();
    if (!view)
        return;
    view->setDataLoadedOnce(true);
    view->show(url);
}

void AcceptingDisclaimerPresenter::accept()
{
    // The flag is set before the delegate is called, so a second tap, even one arriving during
    // that call, neither writes nor hands over again.
    if (accepted_)
        return;
    accepted_ = true;
    // Stored before the hand-over: whatever happens next, a later start goes to the tabs.
    UserDefaults::standard().setBool(QString::fromLatin1(kDisclaimerKey), true);
    if (moduleDelegate_)
        moduleDelegate_->didAcceptDisclaimer();
}

void AcceptingDisclaimerPresenter::openLink(const QString& urlString)
{
    SafariPageWireframe().open(urlString, wireframe_->viewController());
}
