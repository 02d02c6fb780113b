/*
 * Hosts the market pages as child controllers and shows their views in a pager. Loading the view
 * triggers viewDidSetup, and the presenter answers by calling setupPages with the pages. The
 * content view is created in the constructor but belongs to the controller's view handling only
 * after loadView.
 */
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"

#include "Controllers/MainWorkflow/MarketsModule/ApplicationLogic/MarketsModuleInterface.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsView.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Platform/Widgets/NavigationItem.h"

#include <L10n.h>

MarketsVC::MarketsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new MarketsView())
{
}

MarketsVC::~MarketsVC()
{
    // Until loadView has run, nothing else owns the content view.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void MarketsVC::loadView()
{
    setView(contentView_);
}

void MarketsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    phoneButton_ = appendTraderCallButton(this);
    setTitle(L10n::marketsNavigationTitle());
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
}

void MarketsVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Always);
}

void MarketsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

QList<ui::ViewController*> MarketsVC::childrenForAppearance() const
{
    return childViewControllers();
}

void MarketsVC::setupPages(ui::ViewController* indices, ui::ViewController* fx, ui::ViewController* preciousMetals)
{
    const QList<ui::ViewController*> pages { indices, fx, preciousMetals };
    for (ui::ViewController* page : pages) {
        if (page) {
            // Gives the page a parent controller, which also tells the wireframe's destructor to
            // leave it alone.
            addChild(page);
        }
    }
    // In the same order as pages, since both are read with one index. If fx is null, the pager
    // gets titles[0] with the indices and titles[2] with the precious metals, so the titles do not
    // shift.
    const QString titles[] = { L10n::marketsIndicesTabTitle(), L10n::marketsFxTabTitle(),
                               L10n::marketsPreciousMetalsTabTitle() };
    std::vector<PagerItemModel> items;
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i)) {
            // Reading the view loads the page.
            items.push_back({ titles[i], pages.at(i)->view() });
        }
    }
    contentView_->pagerView()->setItems(items);
    contentView_->pagerView()->setSwipeEnabled(true);
    // Completes the move begun by addChild, once the page views are in the pager.
    for (ui::ViewController* page : pages) {
        if (page) {
            page->didMove(this);
        }
    }
}
