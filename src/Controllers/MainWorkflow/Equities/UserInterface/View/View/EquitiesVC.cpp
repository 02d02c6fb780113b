/*
 * Hosts the four lists in a pager and passes the tab's appearance on to one of them. Loading the
 * view starts the set-up, in which the event handler calls back to create the two toggle buttons
 * and to hand over the pages, so it must be set before that. Afterwards shownPage_ records the
 * live page: the base learns of it through childrenForAppearance(), and pageChanged() moves it
 * when the pager turns.
 */
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesVC.h"

#include "Controllers/MainWorkflow/Equities/ApplicationLogic/EquitiesModuleInterface.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesView.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/RightBarButton.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"

#include <L10n.h>

#include <QPointer>

EquitiesVC::EquitiesVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new EquitiesView())
{
}

EquitiesVC::~EquitiesVC()
{
    // loadView() gives the view away as the root view. If that did not happen, the view has no
    // other owner and is deleted here.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void EquitiesVC::loadView()
{
    setView(contentView_);
}

void EquitiesVC::viewDidLoad()
{
    ModuleVC::viewDidLoad();
    // Appended before the event handler adds its two buttons, which gives the call button the
    // place nearest the right edge.
    phoneButton_ = appendTraderCallButton(this);
    setTitle(L10n::equitiesNavigationTitle());
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
}

void EquitiesVC::viewWillAppear(bool animated)
{
    ModuleVC::viewWillAppear(animated);
    navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Always);
}

void EquitiesVC::viewWillLayoutSubviews()
{
    ModuleVC::viewWillLayoutSubviews();
    // Called on each layout pass, but the view uses the insets of the first call only.
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

QList<ui::ViewController*> EquitiesVC::childrenForAppearance() const
{
    if (ui::ViewController* page = shownPage()) {
        return { page };
    }
    return {};
}

ui::ViewController* EquitiesVC::shownPage() const
{
    // Before setPages() has run, pages_ is empty and the answer is null.
    return pages_.contains(shownPage_) ? shownPage_ : nullptr;
}

void EquitiesVC::pageChanged(int index)
{
    // Besides bad indexes this drops a report of the page already shown, which would otherwise be
    // stopped and loaded again for nothing.
    if (index < 0 || index >= pages_.size() || pages_.at(index) == shownPage_) {
        return;
    }
    ui::ViewController* leaving = shownPage();
    ui::ViewController* coming = pages_.at(index);
    // Recorded before the appearance check, so that a page change made off screen is remembered
    // for the tab's next appearance.
    shownPage_ = coming;
    // While the tab is off screen every page stays as it is; the tab's next appearance reaches
    // the new page only.
    if (appearanceState() != AppearanceState::Appeared) {
        return;
    }
    // The leaving page completes its disappearance before the coming page starts to appear, so the
    // two lists are not live together.
    if (leaving) {
        leaving->beginAppearanceTransition(false, false);
        leaving->endAppearanceTransition();
    }
    coming->beginAppearanceTransition(true, false);
    coming->endAppearanceTransition();
}

void EquitiesVC::setConceptButton(bool isTable)
{
    // The button is appended once; later calls change only its image.
    if (!conceptButton_) {
        conceptButton_ = appendRightBarButton(this, [](ui::ViewController& shown) {
            // The cast relies on the callback being given the controller that the button was
            // appended to. The handler is read at the tap, not captured.
            if (auto& handler = static_cast<EquitiesVC&>(shown).eventHandler) {
                handler->toggleConcept();
            }
        });
    }
    conceptButton_->setImage(
        navigationBarImage(isTable ? NavigationBarButtonType::boxes : NavigationBarButtonType::candlestick));
}

void EquitiesVC::setSortingButton(bool isByPriceChange)
{
    if (!sortingButton_) {
        sortingButton_ = appendRightBarButton(this, [](ui::ViewController& shown) {
            if (auto& handler = static_cast<EquitiesVC&>(shown).eventHandler) {
                handler->toggleSorting();
            }
        });
    }
    sortingButton_->setImage(navigationBarImage(isByPriceChange ? NavigationBarButtonType::alphabeticalOrder
                                                                : NavigationBarButtonType::priceOrder));
}

void EquitiesVC::setPages(const QList<ui::ViewController*>& pages)
{
    const QString titles[] = { L10n::equitiesSmiTabTitle(), L10n::equitiesMidcapTabTitle(), L10n::equitiesEtfTabTitle(),
                               L10n::equitiesMutualfundsTabTitle() };
    // Four live pages are needed to match the four titles. With any other count, or a null among
    // them, the tab stays as it was.
    if (pages.size() != 4 || pages.contains(nullptr)) {
        return;
    }
    std::vector<PagerItemModel> items;
    for (int i = 0; i < 4; ++i) {
        addChild(pages.at(i));
        items.push_back({ titles[i], pages.at(i)->view() });
    }
    pages_ = pages;
    PagerView* pager = contentView_->pagerView();
    pager->setItems(items);
    pager->setSwipeEnabled(true);
    // Taken from the pager's own position and set before the callback is installed, so the first
    // page change knows which page is leaving.
    shownPage_ = pages_.at(pager->currentPage());
    pager->setOnPageChanged([self = QPointer(this)](int index) {
        if (self) {
            self->pageChanged(index);
        }
    });
    // Completes the move begun by addChild(), once the pager holds all four views.
    for (ui::ViewController* page : pages_) {
        page->didMove(this);
    }
}
