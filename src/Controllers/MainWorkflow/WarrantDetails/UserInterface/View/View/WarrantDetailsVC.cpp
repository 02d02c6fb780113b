/*
 * Puts the page on screen and connects it to its presenter: loading the view reports set-up, the
 * back button reports its tap, and the presenter's answers are written into the header band. The
 * content view exists from construction, before the view is loaded, because the table's controller
 * needs the table at once.
 */
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"

#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsController.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"

#include <L10n.h>

#include <QPointer>

WarrantDetailsVC::WarrantDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : DetailsPageVC(std::move(errorHandler))
    , contentView_(new WarrantDetailsView())
    , controller_(std::make_unique<WarrantDetailsController>(contentView_->tableView()))
{
}

WarrantDetailsVC::~WarrantDetailsVC()
{
    // Until loadView() has handed the content view over, nothing else owns it, so a page that was
    // never shown deletes it here. After that, deleting it here would be a second deletion.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void WarrantDetailsVC::loadView()
{
    setView(contentView_);
}

void WarrantDetailsVC::viewDidLoad()
{
    DetailsPageVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    addNavigationButtons();
    // The name stands in the header band; the bar shows none.
    setTitle(QString());
}

void WarrantDetailsVC::viewWillLayoutSubviews()
{
    DetailsPageVC::viewWillLayoutSubviews();
    // Runs at each layout pass; the view itself makes its constraints only once.
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

void WarrantDetailsVC::addNavigationButtons()
{
    // Titled after the page below; "Back" when it has no title.
    const ui::ViewController* previous = previousViewController(*this);
    // With a page titled "Warrants" below, the button reads "Warrants"; with no page below or an
    // empty title, it reads L10n::back().
    const QString backTitle = previous && previous != this && !previous->title().isEmpty() ? previous->title()
                                                                                           : L10n::back();
    // The guarded pointer becomes null when the page is destroyed, so a late tap does nothing.
    backButton_ = addBackButton(navigationItem(), backTitle, [weakSelf = QPointer<WarrantDetailsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    addBarButtons();
}

// WarrantDetailsViewInterface

void WarrantDetailsVC::showTitles(const QString& title, const QString& underlyingName)
{
    contentView_->titleLabel()->setText(title);
    contentView_->previousProductLabel()->setText(underlyingName);
    // The bar's title stays empty, so the name is passed on separately here.
    setDesktopTitle(title);
}

void WarrantDetailsVC::showCategory(K::CategoryType category)
{
    contentView_->categoryTypeView()->configure(category);
}

void WarrantDetailsVC::showStrikeType(K::StrikeType strikeType)
{
    contentView_->strikeTypeView()->configure(strikeType);
}
