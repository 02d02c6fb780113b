/*
 * Puts the terms view on screen and relays both ways: the document's location goes down to the
 * view, taps and links go up to the event handler and are dropped without one.
 */
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerVC.h"

#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/AcceptingDisclaimerModuleInterface.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerView.h"
#include "L10n.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

// contentView_ is read from ownedContentView_, so the two members must stay declared in this
// order.
AcceptingDisclaimerVC::AcceptingDisclaimerVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , ownedContentView_(std::make_unique<AcceptingDisclaimerView>())
    , contentView_(ownedContentView_.get())
{
}

AcceptingDisclaimerVC::~AcceptingDisclaimerVC() = default;

void AcceptingDisclaimerVC::loadView()
{
    // The base takes the view over; contentView_ goes on pointing to it.
    setView(ownedContentView_.release());
}

void AcceptingDisclaimerVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // The document's location arrives within this call, so show() runs before the title and the
    // view's delegate are set.
    if (eventHandler)
        eventHandler->viewDidSetup();
    setTitle(L10n::disclaimerNavigationTitle());
    contentView_->setDelegate(this);
}

void AcceptingDisclaimerVC::show(const std::optional<QUrl>& url)
{
    contentView_->show(url);
}

void AcceptingDisclaimerVC::didTapAccept()
{
    if (eventHandler)
        eventHandler->accept();
}

void AcceptingDisclaimerVC::didTapLink(const QString& urlString)
{
    if (eventHandler)
        eventHandler->openLink(urlString);
}
