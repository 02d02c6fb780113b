/*
 * Hosts the news page in the navigation stack. The content view and the table's controller exist
 * from construction on, so the table can be given its storage before the view loads. Loading the
 * view tells the event handler to start, and its answers come back through showHeadline and
 * showPublishDate. Layout passes hand the safe-area insets to the content view, which builds its
 * constraints from the first ones.
 */
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsVC.h"

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsController.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsDateView.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsView.h"
#include "L10n.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationItem.h"

// The table's controller takes its table from the content view, so contentView_ must stay declared
// before controller_: members are initialised in the order of declaration.
NewsDetailsVC::NewsDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new NewsDetailsView())
    , controller_(std::make_unique<NewsDetailsController>(contentView_->tableView()))
{
}

NewsDetailsVC::~NewsDetailsVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // Until loadView has passed the content view to setView, nothing else owns it, so it is
    // deleted here. After that a delete here would be a second one.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void NewsDetailsVC::loadView()
{
    setView(contentView_);
}

void NewsDetailsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    // A previous controller counts only if it exists, is not this page itself and has a title; in
    // the other cases the general word is used.
    const ui::ViewController* previous = previousViewController(*this);
    const QString backTitle = previous && previous != this && !previous->title().isEmpty() ? previous->title()
                                                                                           : L10n::back();
    // The button's closure holds the page through a QPointer, which becomes null when the page is
    // destroyed, so a late press does nothing.
    backButton_ = addBackButton(navigationItem(), backTitle, [weakSelf = QPointer<NewsDetailsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
}

void NewsDetailsVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Never);
}

void NewsDetailsVC::viewDidDisappear(bool animated)
{
    BaseVC::viewDidDisappear(animated);
    if (eventHandler) {
        ZELStatistics::shared().finishActiveTrackers();
    }
}

void NewsDetailsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    // Called on each layout pass, but only the first call has an effect, so the insets of that
    // pass are the ones that stay.
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

void NewsDetailsVC::showHeadline(const QString& headline)
{
    contentView_->setHeadline(headline);
    setDesktopTitle(headline);
}

void NewsDetailsVC::showPublishDate(const QDateTime& date)
{
    // Each call builds a new badge and replaces the bar's right-hand items with it. The size is
    // fixed because the badge sets none itself.
    auto* badge = new NewsDetailsDateView();
    badge->setDate(date);
    badge->setFixedSize(NewsDetailsDateView::kWidth, NewsDetailsDateView::kHeight);
    navigationItem()->setRightBarButtonItems({ ui::BarButtonItem(badge) });
    // Kept as a QPointer, so dateView() returns null once the badge has been destroyed.
    dateView_ = badge;
}
