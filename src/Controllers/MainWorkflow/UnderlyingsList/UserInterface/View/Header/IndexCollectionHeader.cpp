/*
 * Shows an index cell inside a button that runs the view model's action. update() replaces the
 * action and refills the same container, so the header can be bound again and again; the view
 * model must not be null.
 */
#include "IndexCollectionHeader.h"

#include "Library/UI/ReusableViews/Cell/IndexCell/View/IndexCellContainerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

IndexCollectionHeader::IndexCollectionHeader(QWidget* parent)
    : CollectionReusableView(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
}

ProgressButton* IndexCollectionHeader::actionButton()
{
    if (!actionButton_) {
        actionButton_ = new ProgressButton(this);
        actionButton_->show();
        // The margins run left, top, right, bottom: the button reaches the header's bottom edge.
        ui::Layout::pinEdges(actionButton_, this, QMarginsF(10, 6, 10, 0));
    }
    return actionButton_;
}

IndexCellContainerView* IndexCollectionHeader::containerView()
{
    if (!containerView_) {
        containerView_ = new IndexCellContainerView(actionButton());
        // The container covers the whole button and would otherwise take its taps.
        containerView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        containerView_->show();
        ui::Layout::pinEdges(containerView_, actionButton());
    }
    return containerView_;
}

void IndexCollectionHeader::update(const std::shared_ptr<IndexCellViewModel>& viewModel)
{
    // Held weakly: the list's storage owns the view model.
    actionButton()->setActionBlock([weak = std::weak_ptr(viewModel)] {
        // Keeps the view model alive while its action runs.
        const auto model = weak.lock();
        if (model && model->action) {
            model->action();
        }
    });
    containerView()->fill(*viewModel);
}
