#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsVC.h"

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/InternationalMarketsModuleInterface.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/Header/InternationalMarketsHeaderView.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsController.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsView.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

#include <QPointer>

InternationalMarketsVC::InternationalMarketsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new InternationalMarketsView())
{
    controller_ = std::make_unique<InternationalMarketsController>(
        contentView_->tableView(), [weakSelf = QPointer<InternationalMarketsVC>(this)](const IndexDomainModel& index) {
            if (weakSelf) {
                weakSelf->didSelect(index);
            }
        });
}

InternationalMarketsVC::~InternationalMarketsVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

bool InternationalMarketsVC::isParentOnTop() const
{
    return ::isParentOnTop(this);
}

void InternationalMarketsVC::loadView()
{
    setView(contentView_);
}

void InternationalMarketsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::internationalMarketsNavigationTitle());
    phoneButton_ = appendTraderCallButton(this);
}

void InternationalMarketsVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(false);
    }
}

void InternationalMarketsVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (eventHandler) {
        eventHandler->viewStateChanged(true);
    }
}

void InternationalMarketsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void InternationalMarketsVC::reloadData()
{
    contentView_->tableView()->reloadData();
}

void InternationalMarketsVC::refreshHeader()
{
    auto* header = dynamic_cast<InternationalMarketsHeaderView*>(contentView_->tableView()->headerView(0));
    const auto model = dataSource
        ? std::dynamic_pointer_cast<InternationalMarketsHeaderViewModel>(dataSource->storage()->headerModel(0))
        : nullptr;
    if (header && model) {
        header->dateLabel()->setText(model->text());
    }
}

void InternationalMarketsVC::didSelect(const IndexDomainModel& index)
{
    if (eventHandler) {
        eventHandler->didSelectIndex(index);
    }
}
