#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListCollectionController.h"

#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCell.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Header/TitleCollectionHeader.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Screen.h"

FundsListCollectionController::FundsListCollectionController(ui::CollectionView* collectionView,
                                                             SelectFund didSelectFund)
    : didSelectFund_(std::move(didSelectFund))
    , manager_(std::make_unique<ui::CollectionViewManager>(collectionView))
{
}

FundsListCollectionController::~FundsListCollectionController() = default;

void FundsListCollectionController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    const qreal screenWidth = ui::Screen::main().bounds().width();
    const qreal spacing = screenType() == ScreenType::iPhone5 ? 4 : 5;
    const qreal side = (screenWidth - 10 - 10) * 0.25 - spacing;
    manager_->registerCell<FundCollectionCell, FundCollectionCellViewModel>();
    manager_->setItemSize<FundCollectionCellViewModel>(QSizeF(side, side));
    manager_->registerHeader<TitleCollectionHeader, TitleBannerCellViewModel>();
    manager_->setHeaderReferenceSize<TitleBannerCellViewModel>(QSizeF(screenWidth - 20, 70));
    manager_->setTapHandler<FundCollectionCell, FundCollectionCellViewModel>(
        [select = didSelectFund_](FundCollectionCell&, const std::shared_ptr<FundCollectionCellViewModel>& model,
                                  const ui::IndexPath&) {
            if (select) {
                select(model->item.model.id);
            }
        });
    manager_->setStorage(std::move(storage));
}
