#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsController.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsView.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/RightBarButton.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationItem.h"

#include <L10n.h>

#include <QPointer>

WarrantDetailsVC::WarrantDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new WarrantDetailsView())
    , controller_(std::make_unique<WarrantDetailsController>(contentView_->tableView()))
{
}

WarrantDetailsVC::~WarrantDetailsVC()
{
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
    ModuleVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    addNavigationButtons();
    // The name stands in the header band; the bar shows none.
    setTitle(QString());
}

void WarrantDetailsVC::viewWillAppear(bool animated)
{
    ModuleVC::viewWillAppear(animated);
    navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Never);
}

void WarrantDetailsVC::viewDidAppear(bool animated)
{
    ModuleVC::viewDidAppear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(false);
    }
}

void WarrantDetailsVC::viewWillDisappear(bool animated)
{
    ModuleVC::viewWillDisappear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(true);
    }
}

void WarrantDetailsVC::viewWillLayoutSubviews()
{
    ModuleVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

void WarrantDetailsVC::addNavigationButtons()
{
    // Titled after the page below; "Back" when it has no title.
    const ui::ViewController* previous = previousViewController(*this);
    const QString backTitle = previous && previous != this && !previous->title().isEmpty() ? previous->title()
                                                                                           : L10n::back();
    backButton_ = addBackButton(navigationItem(), backTitle, [weakSelf = QPointer<WarrantDetailsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    phoneButton_ = appendTraderCallButton(this);

    watchlistNavigationButton_ = appendRightBarButton(this, [](ui::ViewController& shown) {
        if (auto& handler = static_cast<WarrantDetailsVC&>(shown).eventHandler) {
            handler->watchlistSelected();
        }
    });
    // No highlighted image of its own: pressed while unselected it shows the normal one.
    const QPixmap watchlistSelected = navigationBarSelectedImage(NavigationBarButtonType::watchlist);
    watchlistNavigationButton_->setImage(navigationBarImage(NavigationBarButtonType::watchlist));
    watchlistNavigationButton_->setImage(watchlistSelected, ui::Button::State::selected);
    watchlistNavigationButton_->setImage(watchlistSelected, ui::Button::State::selectedHighlighted);

    setAlertButton_ = appendRightBarButton(this, [](ui::ViewController& shown) {
        if (auto& handler = static_cast<WarrantDetailsVC&>(shown).eventHandler) {
            handler->setAlertSelected();
        }
    });
    const QPixmap setAlertSelected = navigationBarSelectedImage(NavigationBarButtonType::setAlert);
    setAlertButton_->setImage(navigationBarImage(NavigationBarButtonType::setAlert));
    setAlertButton_->setImage(setAlertSelected, ui::Button::State::highlighted);
    setAlertButton_->setImage(setAlertSelected, ui::Button::State::selected);
}

// WarrantDetailsViewInterface

void WarrantDetailsVC::showTitles(const QString& title, const QString& underlyingName)
{
    contentView_->titleLabel()->setText(title);
    contentView_->previousProductLabel()->setText(underlyingName);
}

void WarrantDetailsVC::showCategory(K::CategoryType category)
{
    contentView_->categoryTypeView()->configure(category);
}

void WarrantDetailsVC::showStrikeType(K::StrikeType strikeType)
{
    contentView_->strikeTypeView()->configure(strikeType);
}

void WarrantDetailsVC::setWatchlistSelected(bool selected)
{
    if (watchlistNavigationButton_) {
        watchlistNavigationButton_->setSelected(selected);
    }
}
