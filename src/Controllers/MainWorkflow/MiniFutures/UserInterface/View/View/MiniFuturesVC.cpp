#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesView.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

MiniFuturesVC::MiniFuturesVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new MiniFuturesView())
    , controller_(std::make_unique<MiniFuturesController>(contentView_->tableView()))
    // An owner of its own that dies with this controller; the pointer is this controller.
    , emptyViewDelegate_(std::make_shared<char>(), static_cast<EmptyViewDelegate*>(this))
{
    controller_->setDelegate(this, this);
    setEmptyDelegate(*contentView_->tableView(), emptyViewDelegate_);
}

MiniFuturesVC::~MiniFuturesVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void MiniFuturesVC::loadView()
{
    setView(contentView_);
}

void MiniFuturesVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::miniFuturesNavigationTitle());
    addBackButtonToPreviousPage([weakSelf = QPointer<MiniFuturesVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    phoneButton_ = appendTraderCallButton(this);
}

void MiniFuturesVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void MiniFuturesVC::reloadData()
{
    // The storage has already placed the rows and the header; the table only has to stand in
    // front of the no-connection view once data is there.
    contentView_->tableView()->raise();
}

void MiniFuturesVC::setEmptyViewHidden(bool hidden)
{
    ::setEmptyViewHidden(*contentView_->tableView(), hidden);
}

std::optional<QString> MiniFuturesVC::emptyViewText() const
{
    return L10n::placeholderEmptyMiniFuturesTitle();
}

void MiniFuturesVC::miniFutureSelected(const MiniFutureDomainModel& miniFuture)
{
    if (eventHandler) {
        eventHandler->miniFutureSelected(miniFuture);
    }
}

void MiniFuturesVC::loadNextPage()
{
    if (eventHandler) {
        eventHandler->loadNextPage();
    }
}
