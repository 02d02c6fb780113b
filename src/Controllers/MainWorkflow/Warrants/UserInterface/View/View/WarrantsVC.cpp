#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsModuleInterface.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsView.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

WarrantsVC::WarrantsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new WarrantsView())
    , controller_(std::make_unique<WarrantsController>(contentView_->tableView()))
    // An owner of its own that dies with this controller; the pointer is this controller.
    , emptyViewDelegate_(std::make_shared<char>(), static_cast<EmptyViewDelegate*>(this))
{
    controller_->setDelegate(this, this);
    setEmptyDelegate(*contentView_->tableView(), emptyViewDelegate_);
}

WarrantsVC::~WarrantsVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void WarrantsVC::loadView()
{
    setView(contentView_);
}

void WarrantsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::warrantsNavigationTitle());
    addBackButtonToPreviousPage([weakSelf = QPointer<WarrantsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    phoneButton_ = appendTraderCallButton(this);
}

void WarrantsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void WarrantsVC::reloadData()
{
    // The storage has already placed the rows and the header; the table only has to stand in
    // front of the no-connection view once data is there.
    contentView_->tableView()->raise();
}

void WarrantsVC::setEmptyViewHidden(bool hidden)
{
    ::setEmptyViewHidden(*contentView_->tableView(), hidden);
}

std::optional<QString> WarrantsVC::emptyViewText() const
{
    return L10n::placeholderEmptyWarrantsTitle();
}

void WarrantsVC::warrantSelected(const WarrantDomainModel& warrant)
{
    if (eventHandler) {
        eventHandler->warrantSelected(warrant);
    }
}

void WarrantsVC::loadNextPage()
{
    if (eventHandler) {
        eventHandler->loadNextPage();
    }
}
