/*
 * Configures the manager for one collection view: setup ties each view model type to its cell or
 * header and its size, then hands over the storage. A tap travels from the manager's handler to
 * the delegate as the product id of the tapped model. The handler reads the delegate when a tap
 * arrives, so setDelegate may be called before or after setup.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListCollectionController.h"

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/IndexCollectionHeader.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListCollectionControllerDelegate.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Screen.h"

UnderlyingsListCollectionController::UnderlyingsListCollectionController(ui::CollectionView* collectionView)
    : collectionView_(collectionView)
    , manager_(std::make_unique<ui::CollectionViewManager>(collectionView))
{
}

UnderlyingsListCollectionController::~UnderlyingsListCollectionController() = default;

void UnderlyingsListCollectionController::setDelegate(UnderlyingsListCollectionControllerDelegate* delegate,
                                                      QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void UnderlyingsListCollectionController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    const qreal screenWidth = ui::Screen::main().bounds().width();
    const qreal spacing = screenType() == ScreenType::iPhone5 ? 4 : 5;
    // A quarter of the width between the two margins of 10, less the spacing: a screen 375 wide
    // gives 355 * 0.25 - 5 = 83.75, so four tiles take 335 and leave 20 for the gaps.
    const qreal side = (screenWidth - 10 - 10) * 0.25 - spacing;
    manager_->registerCell<UnderlyingCollectionCell, UnderlyingCollectionCellViewModel>();
    manager_->setItemSize<UnderlyingCollectionCellViewModel>(QSizeF(side, side));
    manager_->registerHeader<IndexCollectionHeader, IndexCellViewModel>();
    manager_->setHeaderReferenceSize<IndexCellViewModel>(QSizeF(screenWidth - 20, 70));
    manager_->setTapHandler<UnderlyingCollectionCell, UnderlyingCollectionCellViewModel>(
        [this](UnderlyingCollectionCell&, const std::shared_ptr<UnderlyingCollectionCellViewModel>& model,
               const ui::IndexPath&) {
            // The guard turns null by itself when its object is destroyed; delegate_ does not, so
            // it is used only while the guard is set.
            if (delegateGuard_ && delegate_) {
                delegate_->didSelectProduct(model->item.model.id);
            }
        });
    manager_->setStorage(std::move(storage));
}
