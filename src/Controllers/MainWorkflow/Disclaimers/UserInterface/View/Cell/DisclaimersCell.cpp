/*
 * Pins the title to the card's left inset and fills it from the row's model.
 */
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCell.h"

#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCellViewModel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

DisclaimersCell::DisclaimersCell(QWidget* parent)
    : ArrowCardCell(parent)
{
    ui::Layout::equal(titleLabel(), ui::LayoutAttribute::left, containerView(), ui::LayoutAttribute::left, kInset);
}

void DisclaimersCell::update(const std::shared_ptr<DisclaimersCellViewModel>& model)
{
    // A null model clears the title, so a reused cell does not keep its earlier row's text.
    titleLabel()->setText(model ? model->item : QString());
}
