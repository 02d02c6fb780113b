/*
 * Hosts the cryptocurrency list in the navigation: the controller shares ownership of the view
 * model and hands it to the root view, which is created only when loadView() runs.
 */
#include "Controllers/MainWorkflow/Cryptos/List/CryptosListController.h"

#include "Controllers/MainWorkflow/Cryptos/List/CryptosListView.h"
#include "Controllers/MainWorkflow/Cryptos/List/CryptosListViewModel.h"

CryptosListController::CryptosListController(std::shared_ptr<CryptosListViewModel> viewModel, QObject* parent)
    : ui::ViewController(parent)
    , viewModel_(std::move(viewModel))
{
}

CryptosListController::~CryptosListController() = default;

void CryptosListController::loadView()
{
    setView(new CryptosListView(viewModel_));
}
