#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveController.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveView.h"
#include "Library/BaseModule/CallTraderAfterAuthorization.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

#include <QPointer>

MostActiveVC::MostActiveVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : BaseVC(std::move(errorHandler))
    , contentView_(new MostActiveView())
{
    controller_ = std::make_unique<MostActiveController>(contentView_->tableView(),
                                                         [weakSelf = QPointer<MostActiveVC>(this)](const QString& id) {
                                                             if (weakSelf) {
                                                                 weakSelf->didSelectWarrant(id);
                                                             }
                                                         });
}

MostActiveVC::~MostActiveVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void MostActiveVC::setEventHandler(std::shared_ptr<MostActivePresenter> presenter)
{
    eventHandler_ = std::move(presenter);
    setEmptyDelegate(*contentView_->tableView(), eventHandler_);
}

void MostActiveVC::loadView()
{
    setView(contentView_);
}

void MostActiveVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler_) {
        eventHandler_->viewDidSetup();
    }
    setTitle(L10n::mostActiveNavigationTitle());
    phoneButton_ = new ProgressButton();
    phoneButton_->setFixedSize(44, 44);
    phoneButton_->setImage(navigationBarImage(NavigationBarButtonType::phone));
    const QPixmap selected = navigationBarSelectedImage(NavigationBarButtonType::phone);
    phoneButton_->setImage(selected, ui::Button::State::highlighted);
    phoneButton_->setImage(selected, ui::Button::State::selected);
    phoneButton_->setActionBlock([weakSelf = QPointer<MostActiveVC>(this)] {
        if (weakSelf) {
            callTraderAfterAuthorization(weakSelf);
        }
    });
    QList<ui::BarButtonItem> items = navigationItem()->rightBarButtonItems();
    items.append(ui::BarButtonItem(phoneButton_));
    navigationItem()->setRightBarButtonItems(items);
}

void MostActiveVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    if (eventHandler_) {
        eventHandler_->viewStateChanged(false);
    }
}

void MostActiveVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (eventHandler_) {
        eventHandler_->viewStateChanged(true);
    }
}

void MostActiveVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void MostActiveVC::didSelectWarrant(const QString& id)
{
    if (eventHandler_) {
        eventHandler_->didSelectWarrant(id);
    }
}
