/*
 * Runs the view side of the product detail page: it installs the content view, fills the pager
 * with the presenter's pages and passes the presenter's display calls on to the strip. Loading
 * goes in a fixed order: pager, set-up report to the presenter, navigation buttons. Layout
 * callbacks feed the safe-area insets to the content view, which rebuilds its constraints only
 * when flagged to do so.
 */
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsVC.h"

#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsBarView.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/View/MetalTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <L10n.h>

#include <QPointer>

StockDetailsVC::StockDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : DetailsPageVC(std::move(errorHandler))
    , contentView_(new StockDetailsView())
{
}

StockDetailsVC::~StockDetailsVC()
{
    // The content view is created without a parent in the constructor and handed over in loadView.
    // If the view was never loaded, nothing else owns it and it must be deleted here; after
    // loading, a delete here would be a second one.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void StockDetailsVC::loadView()
{
    setView(contentView_);
}

void StockDetailsVC::viewDidLoad()
{
    DetailsPageVC::viewDidLoad();
    // The pages must be in the pager before the presenter hears of the set-up, since that is when
    // loading may start and the performance page receives its product.
    setupPager();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    addNavigationButtons();
}

void StockDetailsVC::viewWillLayoutSubviews()
{
    DetailsPageVC::viewWillLayoutSubviews();
    // Runs on each layout pass, but returns at once unless the first-layout flag is set.
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

void StockDetailsVC::viewSafeAreaInsetsDidChange()
{
    DetailsPageVC::viewSafeAreaInsetsDidChange();
    // The strip and the pager follow the new insets.
    contentView_->setFirstLayout(true);
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
    ui::Layout::setNeedsLayout(contentView_);
}

void StockDetailsVC::setupPager()
{
    const QList<ui::ViewController*> pages = eventHandler ? eventHandler->pages() : QList<ui::ViewController*>();
    const QString titles[] = { L10n::performancePagerTitle(), L10n::warrantsPagerTitle(),
                               L10n::miniFuturesPagerTitle() };
    std::vector<PagerItemModel> items;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Each page gets its parent before its view goes into the pager, and didMove follows once
        // the pager has the views. The parent also tells the wireframe's destructor to leave the
        // page alone.
        addChild(pages.at(i));
        // Titles go by position; a page beyond the third would get an empty title instead of a
        // read past the array.
        items.push_back({ i < 3 ? titles[i] : QString(), pages.at(i)->view() });
    }
    pages_ = pages;
    contentView_->pagerView()->setItems(items);
    for (ui::ViewController* page : pages_) {
        page->didMove(this);
    }
    contentView_->pagerView()->setSwipeEnabled(true);
}

void StockDetailsVC::addNavigationButtons()
{
    // The callback holds the controller weakly, so a call after its deletion does nothing.
    addBackButtonToPreviousPage([weakSelf = QPointer<StockDetailsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    addBarButtons();
}

// StockDetailsViewInterface

void StockDetailsVC::setProductTitle(const QString& title)
{
    contentView_->titleLabel()->setText(title);
    setDesktopTitle(title);
}

void StockDetailsVC::showMetalType(MetalType type)
{
    contentView_->metalTypeView()->configure(type);
    // The badge's preferred size can change with the metal, so the layout is asked to measure it
    // again.
    contentView_->metalTypeView()->updateGeometry();
}

void StockDetailsVC::showDetailsBar(const QString& title, const QIcon& icon)
{
    // The first access creates the bar, so a page that never gets here has none.
    StockDetailsBarView* bar = contentView_->detailsBarView();
    bar->setTitle(title);
    bar->setIcon(icon);
}
