/*
 * Takes the view model's flag once at creation and then follows its change signal, which drives
 * setHidden() directly without inverting the value.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosNoConnectionView.h"

#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"

CryptosNoConnectionView::CryptosNoConnectionView(CryptosListViewModel* viewModel, QWidget* parent)
    : NoConnectionView(parent)
{
    setHidden(viewModel->isNoConnectionViewHidden());
    connect(viewModel, &CryptosListViewModel::isNoConnectionViewHiddenChanged, this, &QWidget::setHidden);
}
