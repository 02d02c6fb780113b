#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterVC.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterModuleInterface.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterView.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"

#include <L10n.h>

#include <functional>

namespace {

// A 44-point bar button showing the image in its normal state only.
ProgressButton* barButton(NavigationBarButtonType type, std::function<void()> action)
{
    auto* button = new ProgressButton();
    button->setFixedSize(44, 44);
    button->setImage(navigationBarImage(type), ui::Button::State::normal);
    button->setImage(QPixmap(), ui::Button::State::highlighted);
    button->setImage(QPixmap(), ui::Button::State::selected);
    button->setActionBlock(std::move(action));
    return button;
}

} // namespace

FilterVC::FilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new FilterView())
    , controller_(std::make_unique<FilterController>(contentView_->tableView()))
{
}

FilterVC::~FilterVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

ProgressButton* FilterVC::closeButton() const
{
    return closeButton_;
}

ProgressButton* FilterVC::checkmarkButton() const
{
    return checkmarkButton_;
}

void FilterVC::loadView()
{
    setView(contentView_);
}

void FilterVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::filterFilterLabelTitle());

    const QPointer<FilterVC> weakSelf(this);
    closeButton_ = barButton(NavigationBarButtonType::close, [weakSelf] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    QList<ui::BarButtonItem> left = navigationItem()->leftBarButtonItems();
    left.append(ui::BarButtonItem(closeButton_));
    navigationItem()->setLeftBarButtonItems(left);

    checkmarkButton_ = barButton(NavigationBarButtonType::checkmark, [weakSelf] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->showResults();
        }
    });
    QList<ui::BarButtonItem> right = navigationItem()->rightBarButtonItems();
    right.append(ui::BarButtonItem(checkmarkButton_));
    navigationItem()->setRightBarButtonItems(right);
}

void FilterVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}
